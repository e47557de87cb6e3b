#include "platform/linux/view/QtScreenAccess.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <utility>

// The cursor lives in a static library: its resources are registered by hand.
static void RegisterCursorResources() { Q_INIT_RESOURCE(zorvel_qt); }

namespace zorvel {
namespace {

QCursor* AsCursor(TCursorHandle handle) { return static_cast<QCursor*>(handle); }

}  // namespace

int PrimaryScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt scales to the display by a device pixel ratio and keeps the logical dpi near 96;
  // the wallpaper is made in device pixels, so its fonts are sized at the product, as a
  // DPI-aware Windows program sizes them at the display's own dpi.
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio())) : 96;
}

QtScreenAccess::QtScreenAccess() { RegisterCursorResources(); }

QtScreenAccess::~QtScreenAccess() {
  if (shown_) DestroyCursor(shown_);
}

TPoint QtScreenAccess::CursorPos() {
  const QPoint logical = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(logical);
  const double ratio = screen ? screen->devicePixelRatio() : 1.0;
  return {static_cast<int32_t>(std::lround(logical.x() * ratio)),
          static_cast<int32_t>(std::lround(logical.y() * ratio))};
}

TColor QtScreenAccess::ScreenPixel(int x, int y) {
  if (picked_) return *std::exchange(picked_, std::nullopt);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return kInvalidColor;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return kInvalidColor;
  const double ratio = screen->devicePixelRatio();
  const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
  if (QScreen* under = QGuiApplication::screenAt(logical)) screen = under;
  // Window 0 is the whole screen; the point is taken relative to that screen.
  const QPoint local = logical - screen->geometry().topLeft();
  const QImage image = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
  if (image.isNull()) return kInvalidColor;
  const QColor color = image.pixelColor(0, 0);
  return RGBColor(color.red(), color.green(), color.blue());
}

TCursorHandle QtScreenAccess::LoadPipetteCursor() {
  return new QCursor(QPixmap(QStringLiteral(":/cursors/Curseur1.xpm")), kPipetteHotSpot.X, kPipetteHotSpot.Y);
}

void QtScreenAccess::SetCursor(TCursorHandle cursor) {
  if (!cursor) return;
  if (shown_) {
    QApplication::changeOverrideCursor(*AsCursor(cursor));
  } else {
    QApplication::setOverrideCursor(*AsCursor(cursor));
  }
  shown_ = cursor;
}

void QtScreenAccess::DestroyCursor(TCursorHandle cursor) {
  if (!cursor) return;
  if (cursor == shown_) {
    QApplication::restoreOverrideCursor();
    shown_ = nullptr;
  }
  delete AsCursor(cursor);
}

int QtScreenAccess::PixelsPerInch() { return PrimaryScreenPixelsPerInch(); }

}  // namespace zorvel
