#pragma once
#include <memory>
#include <string>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// sway and other wlroots compositors driven by swaymsg: each output gets its picture
// through "output NAME bg FILE fill"; the calendar's file goes to the output that holds
// the focused workspace.
std::unique_ptr<IWallpaperBackend> MakeSwayWallpaper();

// The output of the focused workspace in the answer of "swaymsg -t get_workspaces -r";
// empty when none is focused or the answer is not sway's.
std::string FocusedOutput(const std::string& workspaces);

// The file's path as sway's "bg" takes it: swaymsg joins its arguments into one command,
// which sway splits again at spaces, ";" and "," and then expands as a shell would
// (variables, "~", "*", backquotes). Throws for a path sway cannot take.
std::string SwayPathArgument(const std::string& path);

}  // namespace zorvel
