/*
 * Asks the desktop portal over the session bus for a colour and passes the answer to one of two
 * callbacks. Pick stores the callbacks, subscribes to the request's Response signal and only then
 * sends the call; the colour arrives later in Response, while a failed call ends in Fail. A
 * non-empty requestPath_ means a subscription is live, and Disconnect ends it before any callback
 * runs.
 */
#include "platform/linux/view/QtPortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>
#include <algorithm>

namespace zorvel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

QString NoPortalMessage() {
  return QStringLiteral(
      "Пипетка не может взять цвет с экрана: в сеансе Wayland экран читает только служба выбора цвета "
      "рабочего стола (xdg-desktop-portal), а она не отвечает. Выберите цвет в окне выбора цвета, нажав на "
      "цветной прямоугольник.");
}

// The request object the portal will create for this token: the answer may come before
// the call returns, so it is listened for first.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  // A bus name of ":1.42" loses its colon and becomes "1_42", because an object path element may
  // hold only letters, digits and underscores.
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') + token;
}

// Rounds to nearest, then clamps: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
int Channel(double value) { return std::clamp(static_cast<int>(value * 255.0 + 0.5), 0, 255); }

}  // namespace

void QtPortalColorPicker::Pick(const QString& parentWindow, TPicked picked, TFailed failed) {
  Disconnect();
  picked_ = std::move(picked);
  failed_ = std::move(failed);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Fail(NoPortalMessage());

  // Id128 prints bare hex digits; the braces and dashes of the default form would not be valid in
  // an object path.
  const QString token = QStringLiteral("zorvel") + QUuid::createUuid().toString(QUuid::Id128);
  requestPath_ = RequestPath(bus, token);
  bus.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));

  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                     QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
  call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    done->deleteLater();
    QDBusPendingReply<QDBusObjectPath> reply = *done;
    // A successful reply needs no action here, since the colour comes with the Response signal.
    if (reply.isError()) Fail(NoPortalMessage());
  });
}

void QtPortalColorPicker::Response(uint code, const QVariantMap& results) {
  Disconnect();
  constexpr uint kSuccess = 0;
  constexpr uint kCancelled = 1;
  if (code == kCancelled) return;
  const QVariant colour = results.value(QStringLiteral("color"));
  // A result without "color" yields an invalid QVariant, which cannot convert, so it fails here as
  // well.
  if (code != kSuccess || !colour.canConvert<QDBusArgument>()) {
    return Fail(QStringLiteral("Служба выбора цвета рабочего стола не смогла взять цвет с экрана."));
  }
  double red = 0, green = 0, blue = 0;
  const QDBusArgument argument = colour.value<QDBusArgument>();
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  if (picked_) picked_(QColor(Channel(red), Channel(green), Channel(blue)));
}

void QtPortalColorPicker::Fail(const QString& message) {
  Disconnect();
  if (failed_) failed_(message);
}

void QtPortalColorPicker::Disconnect() {
  if (requestPath_.isEmpty()) return;
  // The arguments must match those of the connect in Pick, or the subscription stays in place.
  QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                                           SLOT(Response(uint, QVariantMap)));
  requestPath_.clear();
}

}  // namespace zorvel
