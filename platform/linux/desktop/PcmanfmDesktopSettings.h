#pragma once
#include <string>

namespace zorvel {

// pcmanfm keeps one settings file per monitor of its desktop, "desktop-items-<n>.conf" in
// each profile's folder of $XDG_CONFIG_HOME/pcmanfm, n counting the X screen's monitors
// in RandR's order; it reads them when it makes that monitor's desktop window. Sets the
// picture and its mode in the files of monitors `first` to `count - 1`, keeping every
// other setting; throws TError when a file cannot be written.
void SetPcmanfmMonitorWallpapers(const std::string& picture, const std::string& mode, int first, int count);

}  // namespace zorvel
