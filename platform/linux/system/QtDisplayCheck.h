#pragma once
#include <string>

namespace zorvel {

// What decides whether Qt can open a window: the display variables and a platform
// forced through QT_QPA_PLATFORM. Empty strings stand for unset variables.
struct TDisplayEnvironment {
  std::string Display;
  std::string WaylandDisplay;
  std::string QpaPlatform;
};

TDisplayEnvironment CurrentDisplayEnvironment();

// False when Qt would find no display to connect to and abort; a forced platform that
// needs none (offscreen, vnc, linuxfb...) counts as available.
bool GraphicalDisplayAvailable(const TDisplayEnvironment& environment);

}  // namespace zorvel
