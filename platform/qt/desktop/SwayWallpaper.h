#pragma once
#include <memory>
#include <string>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// sway and other wlroots compositors driven by swaymsg: each output gets its picture
// through "output NAME bg FILE fill"; the calendar's file goes to the output that holds
// the focused workspace.
std::unique_ptr<IWallpaperBackend> MakeSwayWallpaper();

// The output of the focused workspace in the answer of "swaymsg -t get_workspaces -r";
// empty when none is focused or the answer is not sway's.
std::string FocusedOutput(const std::string& workspaces);

}  // namespace zorvel
