#pragma once
#include <string>

namespace zorvel {

// What the session offers for setting a wallpaper, as its environment tells.
struct TDesktopSession {
  std::string CurrentDesktop;  // XDG_CURRENT_DESKTOP, a colon-separated list
  bool HasX11Display = false;  // DISPLAY names a display we can open
  bool IsWayland = false;      // a Wayland compositor owns the screen (X11 may be XWayland)
  bool HasSwaySocket = false;  // SWAYSOCK names sway's IPC socket
};

enum class TDesktopKind { Gnome, Cinnamon, Mate, Plasma, Xfce, Lxde, Lxqt, Sway, BareX11, Unsupported };

TDesktopSession DetectDesktopSession();

// The first desktop of the list that we know; failing that the root window of a plain X
// server, never the root window under Wayland, where no one shows it.
TDesktopKind ChooseDesktopKind(const TDesktopSession& session);

// Why nothing can apply a wallpaper, for the user's error message.
std::string NoDesktopMessage(const TDesktopSession& session);

}  // namespace zorvel
