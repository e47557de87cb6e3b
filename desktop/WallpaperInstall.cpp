#include "desktop/WallpaperInstall.h"

namespace zorvel {

std::string InstallWallpaper(IDesktopServices& desktop, const TRaster& canvas, const std::string& path) {
  const std::string written = desktop.WriteWallpaperBmp(path, canvas);
  // The desktop loads whatever the record names, so the record must come first and must
  // name the file really written.
  desktop.RecordWallpaper(written);
  desktop.ApplyWallpaperOf(canvas);
  return written;
}

}  // namespace zorvel
