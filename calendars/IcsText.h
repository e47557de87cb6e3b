#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace zorvel {

// More events than any real calendar holds; a text past it is refused whole.
constexpr size_t kCalendarEventLimit = 50000;
// More time zones than any real calendar defines; those past it are left out.
constexpr size_t kCalendarZoneLimit = 100;

// The components of a calendar that matter to us, each from its BEGIN line to its END line.
struct TCalendarTexts {
  std::vector<std::string_view> Events;
  std::vector<std::string_view> Zones;  // VTIMEZONE, up to kCalendarZoneLimit
};

// The texts of the VEVENTs (and VTIMEZONEs) of an iCalendar text, each from its BEGIN line to its END line,
// with whatever they hold (alarms). Only the lines that open and close components are
// looked at; what they contain is libical's to read. Throws TError with a Russian message
// when the text is no calendar, ends inside one or holds more than kCalendarEventLimit
// events.
TCalendarTexts CalendarTexts(std::string_view text);
inline std::vector<std::string_view> EventTexts(std::string_view text) { return CalendarTexts(text).Events; }

}  // namespace zorvel
