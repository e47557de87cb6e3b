/*
 * Runs one text through the reader and then the month marks, event days and agenda, so that
 * fuzzing and the regression test exercise the same path.
 */
#include "tests/fuzz/CalendarReading.h"

#include "base/Error.h"
#include "calendars/Agenda.h"
#include "calendars/MonthMarks.h"

namespace zorvel {

bool ReadAndMarkCalendar(const std::string& text) {
  TIcsCalendar calendar;
  try {
    calendar = ReadIcsCalendar(text);
  } catch (const TError&) {
    // The try covers the reading alone: a TError thrown by the marking below leaves the function
    // and is not counted as a refusal.
    return false;
  }
  const TCalendarChoice choice{true, {{TSourceRole::Off, "a.ics"}, {TSourceRole::Work, "b.ics"}}};
  MonthDayMarks(choice, {&calendar, &calendar}, 2027, 1);
  MonthDayMarks(choice, {&calendar, &calendar}, 2028, 2);
  const TCalendarChoice events{false, {{TSourceRole::Events, "e.ics"}}};
  MonthEventDays(events, {&calendar}, 2027, 1, FixedOffset(3 * 3600));
  UpcomingEvents(events, {&calendar}, 1799571600, 10, FixedOffset(-5 * 3600));
  return true;
}

}  // namespace zorvel
