#pragma once
#include <string>

#include "app/WallpaperComposition.h"
#include "desktop/DesktopServices.h"

namespace zorvel {

// The services the install command draws on; all belong to the platform layer.
struct TInstallContext {
  IGraphicsPlatform& Graphics;
  IDesktopServices& Desktop;
  ILocaleNames& Names;
};

// Today's calendar on the chosen picture, written and made the wallpaper: sets the
// desktop colour, composes, measures, lays out, paints and installs, in that order.
// Any failure throws and stops the command at its step (the desktop colour stays set).
// Returns the path of the wallpaper file written.
std::string RunInstallCommand(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                              TInstallContext& context, const TCalendarMarks& marks = {});

}  // namespace zorvel
