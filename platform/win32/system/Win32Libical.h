#pragma once

namespace zorvel {

// libical's time zones on Windows are the files of the zoneinfo folder shipped beside
// this program. libical reads that folder's index once, on its first time-zone lookup:
// this is called at the start, before any calendar is read.
void UseShippedTimeZones();

}  // namespace zorvel
