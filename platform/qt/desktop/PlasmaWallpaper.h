#pragma once
#include <memory>
#include <string>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// The script that makes `imageUrl` the stretched wallpaper of every Plasma desktop. The
// URL enters only as a JavaScript string literal, so no file name can change what the
// script does.
std::string PlasmaWallpaperScript(const std::string& imageUrl);
std::string PlasmaColorScript(const std::string& colorText);

// A string literal of JavaScript that evaluates to `text`.
std::string JavaScriptStringLiteral(const std::string& text);

// KDE Plasma over the session bus (org.kde.plasmashell, evaluateScript).
std::unique_ptr<IWallpaperBackend> MakePlasmaWallpaper();

}  // namespace zorvel
