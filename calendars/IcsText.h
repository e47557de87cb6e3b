#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace zorvel {

// More events than any real calendar holds; a text past it is refused whole.
constexpr size_t kCalendarEventLimit = 50000;

// The texts of the VEVENTs of an iCalendar text, each from its BEGIN line to its END line,
// with whatever they hold (alarms). Only the lines that open and close components are
// looked at; what they contain is libical's to read. Throws TError with a Russian message
// when the text is no calendar, ends inside one or holds more than kCalendarEventLimit
// events.
std::vector<std::string_view> EventTexts(std::string_view text);

}  // namespace zorvel
