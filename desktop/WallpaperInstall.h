#pragma once
#include <string>

#include "desktop/DesktopServices.h"
#include "render/Raster.h"

namespace zorvel {

// Saves the painted canvas as a BMP at `path`, records the file as the user's wallpaper
// and makes the desktop show it, in that order; a failure stops at its step. Returns the
// path of the file actually written.
std::string InstallWallpaper(IDesktopServices& desktop, const TRaster& canvas, const std::string& path);

}  // namespace zorvel
