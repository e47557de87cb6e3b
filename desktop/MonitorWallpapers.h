#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "render/Geometry.h"

namespace zorvel {

// A monitor as the system's per-monitor wallpaper service names it, with its place on the
// virtual screen in device pixels.
struct TMonitorArea {
  std::string Id;
  TRect Area;
};

// Which file a monitor shows: 0 is the calendar, k >= 1 the k-th other monitor's own
// background.
struct TMonitorFile {
  std::string MonitorId;
  size_t File = 0;
  friend bool operator==(const TMonitorFile&, const TMonitorFile&) = default;
};

struct TMonitorWallpapers {
  // The other monitors first, the calendar's last: a system that remembers the last
  // wallpaper it was given as "the" wallpaper then remembers the calendar.
  std::vector<TMonitorFile> Monitors;
  // OtherSizes[k - 1] is the size of file k, exactly its monitor's.
  std::vector<TSize> OtherSizes;
};

// The files for the monitors the system lists (in its own order), the primary being the
// one at `primary`. A monitor that shows exactly the primary's area (a mirror of it) shows
// the calendar too; one with an empty area is left out. Nothing at all when no monitor is
// the primary: the calendar would then have no place.
TMonitorWallpapers PlanMonitorWallpapers(const std::vector<TMonitorArea>& monitors, const TRect& primary);

// The path of file `file` of a plan: the calendar's own for 0, and beside it
// "MonPapierPeintEcran<k + 1>.bmp" for the k-th other monitor. The names stay the same
// from install to install, so no files pile up.
std::string MonitorWallpaperPath(const std::string& calendarPath, size_t file);

}  // namespace zorvel
