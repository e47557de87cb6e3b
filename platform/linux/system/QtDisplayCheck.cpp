#include "platform/linux/system/QtDisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace zorvel {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One entry of QT_QPA_PLATFORM's list, such as "xcb" or "wayland-egl:option".
bool PlatformUsable(std::string_view entry, const TDisplayEnvironment& environment) {
  std::string_view name = entry.substr(0, entry.find(':'));
  if (name.empty()) return false;
  if (name == "xcb") return !environment.Display.empty();
  if (name.starts_with("wayland")) return !environment.WaylandDisplay.empty();
  return true;
}

}  // namespace

TDisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

bool GraphicalDisplayAvailable(const TDisplayEnvironment& environment) {
  if (environment.QpaPlatform.empty()) return !environment.Display.empty() || !environment.WaylandDisplay.empty();
  // Qt tries the entries of a list such as "wayland;xcb" in turn.
  std::string_view platforms = environment.QpaPlatform;
  while (!platforms.empty()) {
    size_t end = platforms.find(';');
    if (PlatformUsable(platforms.substr(0, end), environment)) return true;
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace zorvel
