#include "platform/linux/desktop/MonitorWorkArea.h"

// Qt first: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
// clang-format off
#include "platform/linux/desktop/X11Display.h"
#include <X11/Xatom.h>
// clang-format on

namespace zorvel {
namespace {

// `area` in the virtual screen's pixels, cut to the monitor and moved to its corner.
std::optional<TRect> WithinMonitor(const TRect& area, const TMonitor& monitor) {
  const TRect cut{std::max(area.Left, monitor.X), std::max(area.Top, monitor.Y),
                  std::min(area.Right, monitor.X + monitor.Width), std::min(area.Bottom, monitor.Y + monitor.Height)};
  if (cut.Left >= cut.Right || cut.Top >= cut.Bottom) return std::nullopt;
  return TRect{cut.Left - monitor.X, cut.Top - monitor.Y, cut.Right - monitor.X, cut.Bottom - monitor.Y};
}

// _NET_WORKAREA holds x, y, width and height for each workspace, in device pixels of the
// whole screen; a window manager with several monitors publishes one rectangle over them
// all, so only its part on the monitor counts.
std::optional<TRect> X11WorkArea(const TMonitor& monitor) {
  TDisplayPtr display = OpenDisplayIfAny();
  if (!display) return std::nullopt;
  const Window root = DefaultRootWindow(display.get());
  const std::vector<uint32_t> areas = ReadCardinals(display.get(), root, "_NET_WORKAREA");
  if (areas.size() < 4) return std::nullopt;
  const Atom current = XInternAtom(display.get(), "_NET_CURRENT_DESKTOP", True);
  size_t workspace = current == None ? 0 : ReadCardinal(display.get(), root, current, XA_CARDINAL).value_or(0);
  if (workspace >= areas.size() / 4) workspace = 0;
  const uint32_t* a = &areas[workspace * 4];
  const int32_t x = static_cast<int32_t>(a[0]), y = static_cast<int32_t>(a[1]);
  const auto end = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); };
  return WithinMonitor({x, y, end(int64_t{x} + a[2]), end(int64_t{y} + a[3])}, monitor);
}

// Qt keeps logical geometry; the monitor's own corner is in device pixels already.
std::optional<TRect> QtWorkArea(const TMonitor& monitor) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const auto named = std::find_if(screens.begin(), screens.end(),
                                  [&](const QScreen* s) { return s->name().toStdString() == monitor.Name; });
  const QScreen* screen = named != screens.end() ? *named : QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const QRect g = screen->geometry(), a = screen->availableGeometry();
  const double r = screen->devicePixelRatio();
  const auto device = [r](int v) { return static_cast<int32_t>(std::lround(v * r)); };
  const TRect area{device(a.left() - g.left()), device(a.top() - g.top()), device(a.left() - g.left() + a.width()),
                   device(a.top() - g.top() + a.height())};
  return WithinMonitor({area.Left + monitor.X, area.Top + monitor.Y, area.Right + monitor.X, area.Bottom + monitor.Y},
                       monitor);
}

}  // namespace

std::optional<TRect> WorkAreaOf(const TMonitor& monitor) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return X11WorkArea(monitor);
  return QtWorkArea(monitor);
}

}  // namespace zorvel
