#include "platform/linux/desktop/X11Workspaces.h"

#include <algorithm>

#include "platform/linux/desktop/X11Display.h"
// clang-format off
#include <X11/Xatom.h>
// clang-format on

namespace zorvel {

namespace {

// The property is any program's to write; no desktop offers more workspaces than this.
constexpr unsigned long kMaxWorkspaces = 64;

}  // namespace

TWorkspaceLayout ReadWorkspaceLayout() {
  TDisplayPtr display = OpenDisplayIfAny();
  if (!display) return {};
  TWorkspaceLayout layout;
  for (const TMonitor& monitor : Monitors(display.get()))
    if (!monitor.Name.empty()) layout.MonitorNames.push_back(monitor.Name);
  const Atom property = XInternAtom(display.get(), "_NET_NUMBER_OF_DESKTOPS", True);
  const auto count = property == None
                         ? std::nullopt
                         : ReadCardinal(display.get(), DefaultRootWindow(display.get()), property, XA_CARDINAL);
  layout.Workspaces = static_cast<int>(std::clamp(count.value_or(1), 1ul, kMaxWorkspaces));
  return layout;
}

}  // namespace zorvel
