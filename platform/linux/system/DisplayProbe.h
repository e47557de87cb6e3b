#pragma once
#include <string>

#include "platform/linux/system/QtDisplayCheck.h"

namespace zorvel {

// What a start that must not fail silently finds of the displays named, before Qt, which
// aborts when it cannot connect to any.
struct TDisplayProbe {
  std::string Problem;  // empty when a display answers; otherwise one line saying why not
  // The one platform that answers when the other one named does not: Qt would try the
  // dead one first. Empty when Qt's own choice is safe.
  std::string Platform;
};

TDisplayProbe ProbeDisplays(const TDisplayEnvironment& environment, const std::string& runtimeDirectory);

// The line for a start without DISPLAY or WAYLAND_DISPLAY.
extern const char* const kNoDisplayLine;

}  // namespace zorvel
