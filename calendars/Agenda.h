#pragma once
#include <functional>
#include <string>
#include <vector>

#include "calendars/CalendarSource.h"
#include "calendars/IcsCalendar.h"
#include "calendars/LocalTime.h"
#include "render/MonthModel.h"
#include "settings/DateFormat.h"

namespace zorvel {

// How far ahead the agenda looks.
constexpr int kAgendaMonthsAhead = 12;

// One event ahead, as the agenda shows it: its local start, and what it is called.
struct TAgendaEvent {
  TDate Date;
  bool Timed = false;
  int Hour = 0;  // local start of a timed event
  int Minute = 0;
  std::string Summary;
  friend bool operator==(const TAgendaEvent&, const TAgendaEvent&) = default;
};

// The next `count` occurrences of the events sources' events that have not ended at `now`
// (local seconds since 1970, as TEventOccurrence counts), in the order they start, within
// twelve months of now's day. `calendars` stands beside choice.Sources, as for the marks.
std::vector<TAgendaEvent> UpcomingEvents(const TCalendarChoice& choice,
                                         const std::vector<const TIcsCalendar*>& calendars, long long now, int count,
                                         const TLocalOffset& localOffset);

// A UTF-8 text as system text.
using TToSystemText = std::function<std::string(const std::string&)>;

// The agenda's lines, system text: the date in the user's short form, the local start of a
// timed event (HH:MM), then what the event is called.
std::vector<std::string> AgendaTexts(const std::vector<TAgendaEvent>& events, IDateFormat& dates,
                                     const TToSystemText& toSystem);

}  // namespace zorvel
