#pragma once
#include <string>

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// Makes the shell load the wallpaper the registry names (Active Desktop from shell 4.71
// on, SystemParametersInfo before), then tells the desktop's icon view when there is
// one. Needs COM on the calling thread. Throws TError when shell32's version cannot be
// read or the Active Desktop object cannot be created; nothing is notified then.
void ApplyWallpaperThroughShell(HWND desktopListView);

// The shell parts the step looks at: shell32.dll of the system folder and the Active
// Desktop class, unless a test names others.
struct TShellParts {
  std::string Library;
  CLSID ActiveDesktop;
};
TShellParts SystemShellParts();
void ApplyWallpaperThroughShell(HWND desktopListView, const TShellParts& shell);

// Tells the desktop's icon view that settings changed; nothing when there is none.
void NotifyDesktopListView(HWND desktopListView);

}  // namespace zorvel
