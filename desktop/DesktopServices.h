#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/BmpFile.h"
#include "render/Color.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// The desktop as the install command changes it. Every call may throw TError.
class IDesktopServices {
 public:
  virtual ~IDesktopServices() = default;
  virtual TSize ScreenSize() = 0;  // the primary screen in device pixels
  // The part of the primary screen that no panel or task bar covers, in its device pixels
  // from its top-left corner, as measured with ScreenSize; nothing where the desktop
  // publishes none.
  virtual std::optional<TRect> WorkArea() { return std::nullopt; }
  // The monitors besides the primary one, in device pixels. They get the background laid
  // out for their own size and never the calendar, which belongs to the primary screen.
  virtual std::vector<TSize> OtherMonitorSizes() { return {}; }
  // Their backgrounds, one per size in the order given, handed over before the wallpaper
  // is written; the rasters live only for this call.
  virtual void SetOtherMonitorBackgrounds(const std::vector<TRaster>& /*backgrounds*/) {}
  virtual TColor GetDesktopColor() = 0;
  virtual void SetDesktopColor(TColor color) = 0;
  // Where the wallpaper file goes: the Windows folder followed by "\MonPapierPeint.bmp"
  // on Windows, the program's data folder elsewhere.
  virtual std::string WallpaperPath() = 0;
  // Writes the file next to its final place and renames it over the old one, so a
  // failure leaves the previous wallpaper whole. Returns the path actually written (it
  // may differ from `path`, for instance in another folder when the first is not
  // writable, or under a fresh name for desktops that cache pictures by path). On
  // failure throws "Cannot create file "%s". %s".
  virtual std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) = 0;
  // WriteWallpaperFile with the canvas's BMP, written from the raster as it goes: a
  // screen-sized file never needs a second copy in memory.
  virtual std::string WriteWallpaperBmp(const std::string& path, const TRaster& canvas) {
    return WriteWallpaperFile(path, EncodeBmp(canvas));
  }
  // Records the file as the user's wallpaper (registry value, desktop setting).
  virtual void RecordWallpaper(const std::string& path) = 0;
  // Makes the desktop show the recorded wallpaper and notifies the desktop's icon view.
  virtual void ApplyWallpaper() = 0;
  // ApplyWallpaper for an install that still holds the canvas it wrote: a desktop that
  // draws the picture itself takes the pixels from here instead of reading the file back.
  virtual void ApplyWallpaperOf(const TRaster& /*canvas*/) { ApplyWallpaper(); }
};

}  // namespace zorvel
