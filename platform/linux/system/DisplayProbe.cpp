/*
 * Tries the named displays by really connecting to them and turns the answers into a problem line
 * or a platform to force. ProbeDisplays stops first where no display is available, then probes X11
 * and Wayland, and weighs the two answers last. A platform list from the environment is judged as
 * it stands, with no other platform suggested over it.
 */
#include "platform/linux/system/DisplayProbe.h"

#include <string_view>

#include "platform/linux/system/UnixSocket.h"

// Xlib's macros would break the headers above.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace zorvel {
namespace {

bool XServerAnswers(const std::string& name) {
  if (name.empty()) return false;
  Display* display = XOpenDisplay(name.c_str());
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

bool WaylandAnswers(const std::string& name, const std::string& runtimeDirectory) {
  if (name.empty()) return false;
  // An absolute name is a socket path already. Any other is looked up in the runtime directory:
  // "wayland-0" with "/run/user/1000" tries "/run/user/1000/wayland-0".
  if (name.front() == '/') return UnixSocketAnswers(name);
  return !runtimeDirectory.empty() && UnixSocketAnswers(runtimeDirectory + "/" + name);
}

// Whether one entry of QT_QPA_PLATFORM's list finds what it needs.
bool EntryAnswers(std::string_view entry, bool x11, bool wayland) {
  // Options may follow a colon; without one, find gives npos and substr keeps the whole entry.
  const std::string_view name = entry.substr(0, entry.find(':'));
  if (name == "xcb") return x11;
  if (name.starts_with("wayland")) return wayland;
  // Any other platform, such as "offscreen", is taken to need neither display; an empty entry
  // finds nothing.
  return !name.empty();
}

bool ListAnswers(std::string_view platforms, bool x11, bool wayland) {
  while (!platforms.empty()) {
    const size_t end = platforms.find(';');
    if (EntryAnswers(platforms.substr(0, end), x11, wayland)) return true;
    if (end == std::string_view::npos) break;
    // "xcb;wayland" leaves "wayland" for the next turn; a trailing semicolon leaves nothing and
    // ends the loop.
    platforms.remove_prefix(end + 1);
  }
  return false;
}

std::string Unanswered(const TDisplayEnvironment& environment) {
  std::string named;
  if (!environment.Display.empty()) named = "X11 \"" + environment.Display + "\"";
  if (!environment.WaylandDisplay.empty())
    named += (named.empty() ? "" : ", ") + std::string("Wayland \"") + environment.WaylandDisplay + "\"";
  return "графический дисплей не отвечает (" + named + ")";
}

}  // namespace

const char* const kNoDisplayLine = "нужен графический дисплей (задайте DISPLAY или WAYLAND_DISPLAY)";

TDisplayProbe ProbeDisplays(const TDisplayEnvironment& environment, const std::string& runtimeDirectory) {
  if (!GraphicalDisplayAvailable(environment)) return {kNoDisplayLine, ""};
  const bool x11 = XServerAnswers(environment.Display);
  const bool wayland = WaylandAnswers(environment.WaylandDisplay, runtimeDirectory);
  if (!environment.QpaPlatform.empty()) {
    if (ListAnswers(environment.QpaPlatform, x11, wayland)) return {};
    return {Unanswered(environment), ""};
  }
  if (!x11 && !wayland) return {Unanswered(environment), ""};
  // A platform is forced only when the silent display was named too; with one display named, Qt's
  // own choice stands.
  if (x11 && !wayland && !environment.WaylandDisplay.empty()) return {"", "xcb"};
  if (wayland && !x11 && !environment.Display.empty()) return {"", "wayland"};
  return {};
}

}  // namespace zorvel
