#pragma once
#include <string>
#include <vector>

namespace zorvel {

// What a desktop shows a background on: each monitor, on each workspace.
struct TWorkspaceLayout {
  std::vector<std::string> MonitorNames;  // RandR's names, in its order
  int Workspaces = 0;                     // _NET_NUMBER_OF_DESKTOPS; 1 without a window manager
};

// The layout of $DISPLAY; empty when there is no X display.
TWorkspaceLayout ReadWorkspaceLayout();

}  // namespace zorvel
