#include "desktop/WallpaperInstall.h"

#include "desktop/BmpFile.h"

namespace zorvel {

std::string InstallWallpaper(IDesktopServices& desktop, const TRaster& canvas, const std::string& path) {
  const std::string written = desktop.WriteWallpaperFile(path, EncodeBmp(canvas));
  // The desktop loads whatever the record names, so the record must come first and must
  // name the file really written.
  desktop.RecordWallpaper(written);
  desktop.ApplyWallpaper();
  return written;
}

}  // namespace zorvel
