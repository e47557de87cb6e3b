#pragma once
#include <string>
#include <vector>

#include "calendars/CalendarSource.h"
#include "calendars/IcsCalendar.h"
#include "calendars/LocalTime.h"
#include "render/MonthModel.h"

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

}  // namespace zorvel
