#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// The script that makes `imageUrl` the stretched wallpaper of every Plasma desktop, with
// `colorText` ("#rrggbb") as its fill colour when given. Both enter only as JavaScript
// string literals, so no file name can change what the script does.
// A desktop on the monitor whose top-left corner is at one of `others` gets that entry's
// picture instead.
struct TPlasmaScreenImage {
  int X = 0, Y = 0;
  std::string ImageUrl;
};
std::string PlasmaWallpaperScript(const std::string& imageUrl, const std::optional<std::string>& colorText,
                                  const std::vector<TPlasmaScreenImage>& others = {});

// A string literal of JavaScript that evaluates to `text`.
std::string JavaScriptStringLiteral(const std::string& text);

// KDE Plasma over the session bus (org.kde.plasmashell, evaluateScript).
std::unique_ptr<IWallpaperBackend> MakePlasmaWallpaper();

}  // namespace zorvel
