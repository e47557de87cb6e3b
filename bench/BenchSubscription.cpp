/*
 * Generates iCalendar text purely from each event's index, so the same year always gives identical
 * text and runs stay comparable.
 */
#include "bench/BenchSubscription.h"

#include <cstdio>

namespace zorvel {
namespace {

const char* const kZones[] = {"America/New_York", "Europe/Berlin", "Asia/Tokyo", "Europe/Moscow", "Australia/Sydney"};

}  // namespace

std::string BenchSubscription(int year) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//RU\r\n";
  const std::string until = "UNTIL=" + std::to_string(year + 1) + "0101T000000Z";
  char line[256];
  for (int i = 0; i < kBenchEvents; ++i) {
    // For year 2027, event 13 starts on 14 February 2016 at 20:00. Days stop at 28, so the date
    // exists in every month, and hours stop at 20, so the half-hour event ends the same day.
    const int start = year - 12 + i % 12, month = 1 + i % 12, day = 1 + i % 28, hour = 7 + i % 14;
    const char* zone = kZones[i % 5];
    text +=
        "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "@bench\r\nSUMMARY:Событие номер " + std::to_string(i) + "\r\n";
    std::snprintf(line, sizeof line, "DTSTART;TZID=%s:%04d%02d%02dT%02d0000\r\nDTEND;TZID=%s:%04d%02d%02dT%02d3000\r\n",
                  zone, start, month, day, hour, zone, start, month, day, hour);
    text += line;
    if (i % 10 != 9) {
      // Event 6 gets UNTIL, 7 gets COUNT, 8 repeats without end, and 9 skips this block.
      text += i % 3 == 0   ? "RRULE:FREQ=WEEKLY;" + until + "\r\n"
              : i % 6 == 1 ? "RRULE:FREQ=WEEKLY;COUNT=400\r\n"
                           : "RRULE:FREQ=WEEKLY\r\n";
      std::snprintf(line, sizeof line, "EXDATE;TZID=%s:%04d%02d%02dT%02d0000\r\n", zone, start + 1, month, day, hour);
      text += line;
    }
    text += "END:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

}  // namespace zorvel
