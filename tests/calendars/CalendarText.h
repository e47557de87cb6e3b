#pragma once
#include <string>

namespace zorvel {

// A calendar as exports write it: CR LF lines around the events given.
inline std::string CalendarText(const std::string& events) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Zorvel tests//RU\r\n";
  for (size_t start = 0; start < events.size();) {
    size_t end = events.find('\n', start);
    if (end == std::string::npos) end = events.size();
    text += events.substr(start, end - start) + "\r\n";
    start = end + 1;
  }
  return text + "END:VCALENDAR\r\n";
}

}  // namespace zorvel
