#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// The backdrops to set: for each "/backdrop/screenS/monitorM/workspaceW/..." among the
// xfce4-desktop channel's properties its prefix up to the workspace, then
// "/backdrop/screen0/monitor<NAME>/workspace<N>" for each monitor shown and each of the
// `workspaces`; each prefix once.
std::vector<std::string> XfceBackdropPrefixes(const std::vector<std::string>& propertyNames,
                                              const std::vector<std::string>& monitorNames, int workspaces);

// Xfce over the session bus (org.xfce.Xfconf, channel xfce4-desktop): every backdrop of
// every monitor and workspace gets the picture, stretched.
std::unique_ptr<IWallpaperBackend> MakeXfceBackdrop();

}  // namespace zorvel
