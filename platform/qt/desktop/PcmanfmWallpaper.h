#pragma once
#include <memory>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// LXQt's desktop (pcmanfm-qt) takes its wallpaper through its own command line, which
// hands the request to the running instance.
std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper();

}  // namespace zorvel
