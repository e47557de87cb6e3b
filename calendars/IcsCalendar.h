#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendars/IcsText.h"
#include "render/MonthModel.h"

namespace zorvel {

// Bounds on a source, which is untrusted input: what is past them is refused whole.
constexpr size_t kCalendarTextLimit = 16 * 1024 * 1024;
// libical holds an event at up to thirty times its text: a larger event, far beyond what
// a real one with a long description needs, is skipped.
constexpr size_t kEventTextLimit = 512 * 1024;

// A moment as an event gives it: a date, with a time of day unless the event is all-day.
struct TIcsTime {
  TDate Date;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  bool IsDate = false;  // VALUE=DATE: a whole day, no time
  bool IsUtc = false;
  std::string TimeZone;  // TZID, when given
};

// One VEVENT as it matters to the calendar, libical's structures left behind.
struct TIcsEvent {
  std::string Uid;
  std::string Summary;
  TIcsTime Start;
  // All-day events: the days covered, at least 1 (DTEND exclusive, or DURATION).
  int Days = 1;
  // Timed events: DTEND or DTSTART + DURATION; the start when neither is given.
  TIcsTime End;
  bool Cancelled = false;
  std::vector<std::string> Rules;  // RRULE values, as written
  std::vector<TIcsTime> RecurrenceDates;
  std::vector<TIcsTime> ExceptionDates;
  std::optional<TIcsTime> RecurrenceId;  // an override of one occurrence of Uid's series
  bool AllDay() const { return Start.IsDate; }
};

struct TIcsCalendar {
  std::vector<TIcsEvent> Events;
  size_t SkippedEvents = 0;  // VEVENTs libical could not read a start from
  // The calendar's own time zones, VTIMEZONE texts by TZID; a zone whose rules are not a
  // real zone's is left out, and times in it are taken as the zone database has it.
  std::map<std::string, std::string> Zones;
};

// Reads an iCalendar text. Throws TError with a Russian message (UTF-8) when the text is
// no iCalendar or passes a bound; an event without a readable start, or larger than
// kEventTextLimit, is skipped and counted.
TIcsCalendar ReadIcsCalendar(std::string_view text);

}  // namespace zorvel
