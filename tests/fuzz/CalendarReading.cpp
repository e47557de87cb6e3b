#include "tests/fuzz/CalendarReading.h"

#include "base/Error.h"
#include "calendars/MonthMarks.h"

namespace zorvel {

bool ReadAndMarkCalendar(const std::string& text) {
  TIcsCalendar calendar;
  try {
    calendar = ReadIcsCalendar(text);
  } catch (const TError&) {
    return false;
  }
  const TCalendarChoice choice{true, {{TSourceRole::Off, "a.ics"}, {TSourceRole::Work, "b.ics"}}};
  MonthDayMarks(choice, {&calendar, &calendar}, 2027, 1);
  MonthDayMarks(choice, {&calendar, &calendar}, 2028, 2);
  return true;
}

}  // namespace zorvel
