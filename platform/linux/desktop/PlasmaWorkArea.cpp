/*
 * Asks plasmashell over the session bus for the free rectangle of a monitor, given by its name,
 * then scales the answer to device pixels, moves it to the monitor's corner and cuts it to the
 * monitor's size.
 */
#include "platform/linux/desktop/PlasmaWorkArea.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zorvel {

std::optional<TRect> PlasmaWorkArea(const TMonitor& monitor) {
  QDBusInterface struts(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/StrutManager"),
                        QStringLiteral("org.kde.PlasmaShell.StrutManager"), QDBusConnection::sessionBus());
  // Asked at every install: an answer must not keep a log-on waiting.
  struts.setTimeout(2000);
  const QDBusReply<QRect> reply =
      struts.call(QStringLiteral("availableScreenRect"), QString::fromStdString(monitor.Name));
  if (!reply.isValid() || !reply.value().isValid()) return std::nullopt;
  // plasmashell's logical pixels, on the monitor's own scale.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen of that name the primary's ratio is used, and 1.0 when there is no screen at
  // all.
  for (const QScreen* s : QGuiApplication::screens())
    if (s->name().toStdString() == monitor.Name) screen = s;
  const double r = screen ? screen->devicePixelRatio() : 1.0;
  const QRect a = reply.value();
  const auto device = [r](int v) { return static_cast<int32_t>(std::lround(v * r)); };
  // Left plus width is the exclusive right edge; QRect::right() would be one less. At ratio 1.5, a
  // top of 0 and height of 1040 end at 1560.
  const TRect area{std::max(device(a.left()) - monitor.X, 0), std::max(device(a.top()) - monitor.Y, 0),
                   std::min(device(a.left() + a.width()) - monitor.X, monitor.Width),
                   std::min(device(a.top() + a.height()) - monitor.Y, monitor.Height)};
  if (area.Left >= area.Right || area.Top >= area.Bottom) return std::nullopt;
  return area;
}

}  // namespace zorvel
