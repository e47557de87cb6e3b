#pragma once
#include <libical/ical.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendars/IcsCalendar.h"

namespace zorvel {

// The length of one of a rule's BY lists.
template <size_t N>
int RuleListLength(const short (&list)[N]) {
  int length = 0;
  while (length < static_cast<int>(N) && list[length] != ICAL_RECURRENCE_ARRAY_MAX) ++length;
  return length;
}

// The TZID of a VTIMEZONE's text, or nothing when libical cannot read it or its rules could
// make libical's expansion of them endless (a real zone changes its offset a few times a
// year, by yearly rules or listed dates).
std::optional<std::string> ReadableZoneId(std::string_view text);

// The zones an event's TZID names: the calendar's own VTIMEZONE first, then the zone
// database libical has (the system's, or the one shipped beside the program). Owns the
// zones it made; made for one expansion.
class TZoneSet {
 public:
  explicit TZoneSet(const TIcsCalendar& calendar) : calendar_(calendar) {}
  ~TZoneSet();
  TZoneSet(const TZoneSet&) = delete;
  TZoneSet& operator=(const TZoneSet&) = delete;

  // Null for an unknown zone: its times are taken as local.
  icaltimezone* Find(const std::string& tzid);

 private:
  icaltimezone* Own(const std::string& tzid);

  const TIcsCalendar& calendar_;
  std::map<std::string, icaltimezone*> found_;
  std::vector<icaltimezone*> own_;
};

}  // namespace zorvel
