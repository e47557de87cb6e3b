#pragma once
#include <optional>

#include "platform/linux/desktop/MonitorLayout.h"
#include "render/Geometry.h"

namespace zorvel {

// The part of `monitor` that Plasma's panels leave free, as plasmashell itself lays them
// out (its StrutManager, which needs no window manager), in device pixels from the
// monitor's top-left corner. Nothing when plasmashell does not answer or names no part
// of the monitor.
std::optional<TRect> PlasmaWorkArea(const TMonitor& monitor);

}  // namespace zorvel
