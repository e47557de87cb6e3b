#pragma once
#include <QStringList>
#include <memory>
#include <string>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// LXDE's desktop (pcmanfm) and LXQt's (pcmanfm-qt) take their wallpaper through their
// own command line, which hands the request to the running instance.
std::unique_ptr<IWallpaperBackend> MakeLxdeWallpaper();
std::unique_ptr<IWallpaperBackend> MakeLxqtWallpaper();

// Runs `program` (looked up in PATH) with `arguments` as an argument vector and waits
// for it; returns what it wrote to its standard output. Throws TError naming the
// program and why when it is missing, hangs or fails.
std::string RunWallpaperCommand(const std::string& program, const std::string& desktop, const QStringList& arguments);

// Why a finished run of `program` failed, for the user: its exit status and the first
// line it wrote to its error output, or the signal that ended it.
std::string PcmanfmFailure(const std::string& program, bool crashed, int exitCode, const std::string& errorOutput);

}  // namespace zorvel
