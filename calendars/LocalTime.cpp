/*
 * Builds functions that give a zone's offset from UTC, either constant or looked up in libical's
 * zone database at each call.
 */
#include "calendars/LocalTime.h"

#include <libical/ical.h>

namespace zorvel {

TLocalOffset FixedOffset(long long seconds) {
  return [seconds](long long) { return seconds; };
}

TLocalOffset ZoneDatabaseOffset(const std::string& zoneName) {
  icaltimezone* zone = icaltimezone_get_builtin_timezone(zoneName.c_str());
  return [zone](long long utcSeconds) -> long long {
    if (zone == nullptr) return 0;
    icaltimetype moment =
        icaltime_from_timet_with_zone(static_cast<time_t>(utcSeconds), 0, icaltimezone_get_utc_timezone());
    // Looked up per moment, since a zone with summer time differs between January and July.
    return icaltimezone_get_utc_offset_of_utc_time(zone, &moment, nullptr);
  };
}

}  // namespace zorvel
