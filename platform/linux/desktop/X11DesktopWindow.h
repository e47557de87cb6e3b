#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/desktop/QtDesktopSession.h"
#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// A window of type _NET_WM_WINDOW_TYPE_DESKTOP: a desktop program that draws its own
// background over the root window, so that the root window's pixmap never shows.
struct TDesktopWindow {
  std::string Instance;  // WM_CLASS, both parts
  std::string Class;
  std::string Title;        // _NET_WM_NAME, else WM_NAME
  int MonitorsCovered = 0;  // one desktop window may span the whole virtual screen
};

// The desktop window that covers a whole monitor, if one is shown. A small window of
// that type (a desktop gadget) hides nothing and does not count.
std::optional<TDesktopWindow> FindDesktopWindow();

// The desktop whose own settings reach that window's program, when we know it.
std::optional<TDesktopKind> DesktopKindOfWindow(const TDesktopWindow& window);

// A desktop we cannot reach: every install fails with a message that names it, instead
// of reporting success while the screen stays as it was.
std::unique_ptr<IWallpaperBackend> MakeUnknownDesktop(const TDesktopWindow& window);

}  // namespace zorvel
