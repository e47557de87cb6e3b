#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/desktop/MonitorLayout.h"

namespace zorvel {

// A monitor as a compositor names it and, where it tells, places it (in its own
// layout's pixels).
struct TMonitorPlace {
  std::string Name;
  bool Placed = false;
  int X = 0, Y = 0;
};

// Wayland itself has no primary output; GNOME keeps one of its own, which it publishes
// through Mutter's org.gnome.Mutter.DisplayConfig. Nothing when Mutter does not answer.
std::optional<TMonitorPlace> MutterPrimaryMonitor();

// The monitors with `primary` marked primary and put first: by name, else by place when it has one. As
// given when neither matches.
std::vector<TMonitor> WithPrimary(std::vector<TMonitor> monitors, const TMonitorPlace& primary);

}  // namespace zorvel
