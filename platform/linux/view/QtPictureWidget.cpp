#include "platform/linux/view/QtPictureWidget.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "platform/linux/view/QtControlLook.h"

namespace zorvel {
namespace {

QPixmap WithoutGround(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  const QImage image = picture.toImage();
  const QColor ground = image.pixelColor(0, image.height() - 1);
  if (ground.alpha() == 0) return picture;
  QPixmap seeThrough = picture;
  seeThrough.setMask(picture.createMaskFromColor(ground, Qt::MaskInColor));
  return seeThrough;
}

}  // namespace

QtPictureWidget::QtPictureWidget(const TControlSpec& row, QWidget* parent)
    : QWidget(parent),
      row_(row),
      picture_(FormPicture(row.Picture)),
      seeThrough_(WithoutGround(picture_)),
      transparent_(row.Transparent) {}

void QtPictureWidget::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  update();
}

void QtPictureWidget::paintEvent(QPaintEvent*) {
  const QPixmap& shown = transparent_ ? seeThrough_ : picture_;
  if (shown.isNull()) return;
  QPainter painter(this);
  if (row_.Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown);
    return;
  }
  QRect at(QPoint(0, 0), shown.size());
  if (row_.Center) at.moveCenter(rect().center());
  painter.drawPixmap(at, shown);
}

void QtPictureWidget::mousePressEvent(QMouseEvent* event) {
  if (!Pressed) return QWidget::mousePressEvent(event);
  // Every movement and the release come here, also from outside the window.
  grabMouse();
  Pressed();
}

void QtPictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!Moved) return QWidget::mouseMoveEvent(event);
  Moved();
}

void QtPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!Released) return QWidget::mouseReleaseEvent(event);
  // With several buttons down, the first release ends the sampling.
  releaseMouse();
  Released();
}

bool QtPictureWidget::event(QEvent* event) {
  // Another window took the user: a release will not come here. Whether that ends
  // anything is the form's to say.
  if (event->type() == QEvent::WindowDeactivate && WindowLeft) {
    if (mouseGrabber() == this) releaseMouse();
    WindowLeft();
  }
  return QWidget::event(event);
}

}  // namespace zorvel
