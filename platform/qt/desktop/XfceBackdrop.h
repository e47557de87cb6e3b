#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/desktop/QtWallpaperBackend.h"

namespace zorvel {

// The backdrops named by the xfce4-desktop channel's properties: for each
// "/backdrop/screenS/monitorM/workspaceW/..." its prefix up to the workspace, once.
std::vector<std::string> XfceBackdropPrefixes(const std::vector<std::string>& propertyNames);

// Xfce over the session bus (org.xfce.Xfconf, channel xfce4-desktop): every backdrop of
// every monitor and workspace gets the picture, stretched.
std::unique_ptr<IWallpaperBackend> MakeXfceBackdrop();

}  // namespace zorvel
