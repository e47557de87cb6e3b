#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/MonitorWallpapers.h"
#include "platform/win32/desktop/Win32MonitorWallpaper.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// The part of one install that gives every monitor a picture of its own: the calendar on
// the primary, each other monitor its background at its own size. It stays empty, and the
// install goes the usual way of one wallpaper for all, with one monitor or without the
// system's per-monitor service.
class TMonitorInstall {
 public:
  // Starts an install: measures the monitors through the service of class `service` and
  // returns the sizes of the other monitors' backgrounds (none when it stays empty).
  std::vector<TSize> Begin(const CLSID& service);
  // Writes the other monitors' backgrounds (in the order of Begin's sizes) beside the
  // calendar's file. A file that cannot be written leaves the install empty: one
  // wallpaper for all then still shows the calendar.
  void WriteBackgrounds(const std::string& calendarPath, const std::vector<TRaster>& backgrounds);
  // The calendar's file as written.
  void SetCalendarFile(const std::string& path);
  // Shows every monitor its file and returns the calendar's. Empty when the install is
  // empty or the service failed; the install ends either way.
  std::string Show();

 private:
  void Clear();

  std::unique_ptr<TMonitorWallpaperService> service_;
  TMonitorWallpapers plan_;
  std::vector<std::string> files_;  // files_[k] for file k of the plan
};

}  // namespace zorvel
