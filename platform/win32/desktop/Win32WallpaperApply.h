#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// Makes the shell load the wallpaper the registry names (Active Desktop from shell 4.71
// on, SystemParametersInfo before), then tells the desktop's icon view when there is
// one. Needs COM on the calling thread. Throws TError when shell32's version cannot be
// read or the Active Desktop object cannot be created; nothing is notified then.
void ApplyWallpaperThroughShell(HWND desktopListView);

}  // namespace zorvel
