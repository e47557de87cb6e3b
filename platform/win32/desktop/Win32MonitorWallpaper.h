#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/MonitorWallpapers.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"

struct IDesktopWallpaper;

namespace zorvel {

// The system's wallpaper service that gives each monitor a picture of its own
// (IDesktopWallpaper, Windows 8 on). Needs COM on the calling thread.
class TMonitorWallpaperService {
 public:
  // Null when the class cannot be created: a system older than Windows 8, or one that
  // lacks it.
  static std::unique_ptr<TMonitorWallpaperService> Create(const CLSID& service);
  explicit TMonitorWallpaperService(TComPtr<IDesktopWallpaper> wallpaper);
  ~TMonitorWallpaperService();

  // The monitors it lists, in its order, in device pixels; a monitor whose place it
  // cannot tell has an empty area. Ids are in UTF-8.
  std::vector<TMonitorArea> Monitors();
  // Gives each monitor its file (files[k] for file k) and shows it pixel for pixel, the
  // files being exactly their monitors' sizes. False at the first call that fails.
  bool Show(const std::vector<TMonitorFile>& monitors, const std::vector<std::string>& files);

 private:
  TComPtr<IDesktopWallpaper> wallpaper_;
};

// The primary monitor's place on the virtual screen, in device pixels.
TRect PrimaryMonitorArea();

}  // namespace zorvel
