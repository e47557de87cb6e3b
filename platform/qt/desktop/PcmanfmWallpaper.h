#pragma once
#include <memory>
#include <string>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// LXDE's desktop (pcmanfm) and LXQt's (pcmanfm-qt) take their wallpaper through their
// own command line, which hands the request to the running instance.
std::unique_ptr<IWallpaperBackend> MakeLxdeWallpaper();
std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper();

// Why a finished run of `program` failed, for the user: its exit status and the first
// line it wrote to its error output, or the signal that ended it.
std::string PcmanfmFailure(const std::string& program, bool crashed, int exitCode, const std::string& errorOutput);

}  // namespace zorvel
