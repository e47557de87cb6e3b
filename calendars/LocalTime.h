#pragma once
#include <functional>
#include <string>

namespace zorvel {

// The system's time zone as the expansion of timed events sees it: its offset east of UTC,
// in seconds, at a moment given in seconds since 1970 UTC. The platform gives its own; a
// test gives the zone it needs.
using TLocalOffset = std::function<long long(long long utcSeconds)>;

TLocalOffset FixedOffset(long long seconds);
// A zone of libical's zone database, by its name ("Europe/Moscow"); UTC when it has none.
TLocalOffset ZoneDatabaseOffset(const std::string& zoneName);

}  // namespace zorvel
