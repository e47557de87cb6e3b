#pragma once
#include <memory>
#include <string>

#include "desktop/DesktopServices.h"
#include "platform/linux/desktop/QtDesktopSession.h"
#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// The Linux desktop as the install command changes it: the desktop named by
// XDG_CURRENT_DESKTOP through its own settings; in a session that names none, the
// desktop program whose window covers the root window, or else the root window itself.
class QtDesktopServices : public IDesktopServices {
 public:
  QtDesktopServices();  // the session of this process's environment
  explicit QtDesktopServices(const TDesktopSession& session);
  ~QtDesktopServices() override;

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
  void ApplyWallpaperOf(const TRaster& canvas) override;

 private:
  IWallpaperBackend& Backend();  // throws when the session has none
  std::string WriteWallpaper(const std::string& path, const TFileContent& content);

  TDesktopSession session_;
  TDesktopKind kind_;
  std::unique_ptr<IWallpaperBackend> backend_;
  TMonitorLayout layout_;      // as measured by the install under way
  std::string requestedPath_;  // the path the caller asked for, base of the fresh names
};

}  // namespace zorvel
