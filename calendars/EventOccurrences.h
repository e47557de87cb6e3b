#pragma once
#include <vector>

#include "calendars/DayNumber.h"
#include "calendars/IcsCalendar.h"
#include "calendars/LocalTime.h"

namespace zorvel {

constexpr long long kSecondsInDay = 24 * 60 * 60;

// The local day (a day number, as DayNumberOf) of a local time in seconds.
int LocalDayOf(long long seconds);

// One occurrence of an event in local time: seconds since 1970-01-01 00:00 of the system's
// zone, so that its local days are whole multiples of a day.
struct TEventOccurrence {
  const TIcsEvent* Event = nullptr;
  long long Start = 0;
  long long End = 0;     // exclusive; the start for an event of no length
  int FirstDay() const;  // day numbers (DayNumberOf) of the local days it touches
  int LastDay() const;
};

// The occurrences of the calendar's events that touch a day of `range`, in the order they
// start. Timed events: DTSTART in its TZID (the calendar's VTIMEZONE, else the zone
// database), in UTC, or floating (local), for DTEND or DURATION, with their recurrences
// less their EXDATEs and the occurrences their RECURRENCE-ID overrides move; all-day events
// as AllDayOccurrences gives them. Cancelled events and occurrences never count. Bounded as
// AllDayOccurrences is.
std::vector<TEventOccurrence> EventOccurrences(const TIcsCalendar& calendar, const TDayRange& range,
                                               const TLocalOffset& localOffset);

}  // namespace zorvel
