/*
 * Gathers what the environment says into one TDesktopSession and chooses the desktop from that
 * record alone, so a session built by hand takes the same path as a detected one. A known name in
 * the desktop list wins, then sway's socket, then a plain X display. When none fits, the same
 * record words the error message.
 */
#include "platform/linux/desktop/QtDesktopSession.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace zorvel {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives null, from which no std::string may be built; callers see unset and
  // empty alike.
  return value ? value : "";
}

bool CanOpenX11Display() {
  if (Env("DISPLAY").empty()) return false;
  // Really connects, since DISPLAY may be set while no server answers.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Names as the desktops themselves put them into XDG_CURRENT_DESKTOP. Unity and Budgie
// keep their background in GNOME's keys.
const std::map<std::string, TDesktopKind>& KnownDesktops() {
  static const std::map<std::string, TDesktopKind> known = {
      {"gnome", TDesktopKind::Gnome},
      {"gnome-classic", TDesktopKind::Gnome},
      {"gnome-flashback", TDesktopKind::Gnome},
      {"unity", TDesktopKind::Gnome},
      {"budgie", TDesktopKind::Gnome},
      {"cinnamon", TDesktopKind::Cinnamon},
      {"x-cinnamon", TDesktopKind::Cinnamon},
      {"mate", TDesktopKind::Mate},
      {"kde", TDesktopKind::Plasma},
      {"xfce", TDesktopKind::Xfce},
      {"lxde", TDesktopKind::Lxde},
      {"lxqt", TDesktopKind::Lxqt},
      {"sway", TDesktopKind::Sway},
  };
  return known;
}

}  // namespace

TDesktopSession DetectDesktopSession() {
  TDesktopSession session;
  session.CurrentDesktop = Env("XDG_CURRENT_DESKTOP");
  session.IsWayland = !Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland";
  session.HasX11Display = CanOpenX11Display();
  session.HasSwaySocket = !Env("SWAYSOCK").empty();
  return session;
}

TDesktopKind ChooseDesktopKind(const TDesktopSession& session) {
  std::istringstream names(session.CurrentDesktop);
  std::string name;
  // "ubuntu:GNOME" is tried as "ubuntu", which is not in the table, then as "gnome", which gives
  // Gnome. An empty list gives no name at all.
  while (std::getline(names, name, ':')) {
    const auto found = KnownDesktops().find(Lower(name));
    if (found != KnownDesktops().end()) return found->second;
  }
  if (session.HasSwaySocket) return TDesktopKind::Sway;
  if (session.HasX11Display && !session.IsWayland) return TDesktopKind::BareX11;
  return TDesktopKind::Unsupported;
}

std::string NoDesktopMessage(const TDesktopSession& session) {
  // Without Wayland, ChooseDesktopKind ends at Unsupported only when no X11 display opened, so
  // this one flag settles the reason.
  const std::string why =
      session.IsWayland ? "a Wayland compositor that is not GNOME, Plasma, Xfce or sway: it offers no way to set it"
                        : "no X11 display";
  return "No supported desktop found to set the wallpaper (XDG_CURRENT_DESKTOP=" + session.CurrentDesktop + ", " + why +
         ")";
}

}  // namespace zorvel
