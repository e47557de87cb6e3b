/*
 * Numbers the wallpaper files in one pass over the monitors, holding the calendar's entries back
 * until the end, and later turns a number into a path beside the calendar's.
 */
#include "desktop/MonitorWallpapers.h"

namespace zorvel {

TMonitorWallpapers PlanMonitorWallpapers(const std::vector<TMonitorArea>& monitors, const TRect& primary) {
  TMonitorWallpapers plan;
  std::vector<TMonitorFile> calendar;
  for (const TMonitorArea& monitor : monitors) {
    // Listed but showing nothing: a monitor the system knows and has switched off.
    if (monitor.Area.Right <= monitor.Area.Left || monitor.Area.Bottom <= monitor.Area.Top) continue;
    if (monitor.Area == primary) {
      calendar.push_back({monitor.Id, 0});
      continue;
    }
    plan.OtherSizes.push_back({monitor.Area.Right - monitor.Area.Left, monitor.Area.Bottom - monitor.Area.Top});
    // The size is already in the list, so the count is this file's number: 1 for the first, never
    // the calendar's 0.
    plan.Monitors.push_back({monitor.Id, plan.OtherSizes.size()});
  }
  if (calendar.empty()) return {};
  plan.Monitors.insert(plan.Monitors.end(), calendar.begin(), calendar.end());
  return plan;
}

std::string MonitorWallpaperPath(const std::string& calendarPath, size_t file) {
  if (file == 0) return calendarPath;
  const size_t separator = calendarPath.find_last_of("\\/");
  // The separator stays in the folder; a bare file name gives an empty one, so file 1 becomes just
  // MonPapierPeintEcran2.bmp.
  const std::string folder = separator == std::string::npos ? std::string() : calendarPath.substr(0, separator + 1);
  return folder + "MonPapierPeintEcran" + std::to_string(file + 1) + ".bmp";
}

}  // namespace zorvel
