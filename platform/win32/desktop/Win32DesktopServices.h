#pragma once
#include "desktop/DesktopServices.h"
#include "platform/win32/desktop/Win32MonitorInstall.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"

namespace zorvel {

// The Windows desktop as the install command changes it. Create it on the UI thread:
// it keeps COM initialised there for the Active Desktop object and the per-monitor
// wallpaper service. `desktopListView` is the handle FindDesktopListView() found at
// start, or null.
class Win32DesktopServices : public IDesktopServices {
 public:
  explicit Win32DesktopServices(HWND desktopListView);

  TSize ScreenSize() override;
  std::optional<TRect> WorkArea() override;
  std::vector<TSize> OtherMonitorSizes() override;
  void SetOtherMonitorBackgrounds(const std::vector<TRaster>& backgrounds) override;
  TColor GetDesktopColor() override;
  void SetDesktopColor(TColor color) override;
  std::string WallpaperPath() override;
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) override;
  std::string WriteWallpaperBmp(const std::string& path, const TRaster& canvas) override;
  void RecordWallpaper(const std::string& path) override;
  void ApplyWallpaper() override;

 private:
  TComApartment com_;
  HWND desktopListView_;
  TMonitorInstall monitors_;
};

}  // namespace zorvel
