#pragma once
#include <memory>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// sway and other wlroots compositors driven by swaymsg: each output gets its picture
// through "output NAME bg FILE fill"; the calendar's file goes to the primary output.
std::unique_ptr<IWallpaperBackend> MakeSwayWallpaper();

}  // namespace zorvel
