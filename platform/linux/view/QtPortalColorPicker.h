#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace zorvel {

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot, PickColor):
// under Wayland no program may read the screen, so the desktop lets the user point at
// a pixel and hands its colour over. One request at a time; the answer comes later,
// from the event loop.
class QtPortalColorPicker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  using TPicked = std::function<void(const QColor& colour)>;
  // A message for the user: no portal, or the portal failed. A cancel says nothing.
  using TFailed = std::function<void(const QString& message)>;

  // `parentWindow` is the portal's parent window identifier, empty when unknown.
  void Pick(const QString& parentWindow, TPicked picked, TFailed failed);

 public Q_SLOTS:
  void Response(uint code, const QVariantMap& results);

 private:
  void Fail(const QString& message);
  void Disconnect();

  QString requestPath_;
  TPicked picked_;
  TFailed failed_;
};

}  // namespace zorvel
