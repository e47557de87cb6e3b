#pragma once
#include "ui/InstallRunner.h"

namespace zorvel {

// The window's install and the scheduler's refresh may run at once (the window open at
// midnight). Each takes the wallpaper folder for the whole install, so that one's fresh
// file is never removed as an older one by the other, whose desktop would then point at
// nothing: the last to install wins, with its whole file.
TInstallRunner OneInstallAtATime(TInstallRunner install);

}  // namespace zorvel
