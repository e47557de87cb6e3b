#pragma once
#include <optional>

#include "platform/linux/desktop/MonitorLayout.h"
#include "render/Geometry.h"

namespace zorvel {

// The part of `monitor` that the desktop's panels leave free, in device pixels from the
// monitor's top-left corner: on X11 the window manager's _NET_WORKAREA for the current
// workspace, elsewhere the available geometry Qt has from the desktop. Nothing when none
// is published or it does not reach the monitor.
std::optional<TRect> WorkAreaOf(const TMonitor& monitor);

}  // namespace zorvel
