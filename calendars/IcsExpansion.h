#pragma once
#include <vector>

#include "calendars/DayNumber.h"
#include "calendars/IcsCalendar.h"

namespace zorvel {

// One occurrence of an all-day event: the days from Start on, Days of them.
struct TAllDayOccurrence {
  const TIcsEvent* Event = nullptr;
  TDate Start;
  int Days = 1;
};

// Bounds on the work of a recurrence, which a source may make endless: iterations of one
// rule, and of all the rules of one calendar.
constexpr int kRuleIterationLimit = 50000;
constexpr int kCalendarIterationLimit = 1000000;

// The all-day occurrences that cover a day of `range`: each event over its span, its
// recurrences (RRULE, RDATE) less its EXDATEs and the occurrences its RECURRENCE-ID
// overrides replace (each override counted as an event of its own); cancelled events and
// timed ones left out. Recurrences are followed only up to the range's end.
std::vector<TAllDayOccurrence> AllDayOccurrences(const TIcsCalendar& calendar, const TDayRange& range);

}  // namespace zorvel
