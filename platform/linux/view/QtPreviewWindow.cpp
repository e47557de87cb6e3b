/*
 * Shows a rendered preview in its own window and polls for fresh ones while that window is open.
 * Show builds the controller and widget on first use and starts the timer; each Tick lets the
 * controller work, then moves a finished result, if there is one, into the widget, which scales it
 * when painting. Closing the window stops both timer and controller but keeps the objects for the
 * next opening. Bind must come before the first Show, which otherwise does nothing.
 */
#include "platform/linux/view/QtPreviewWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/PreviewComposer.h"
#include "app/PreviewController.h"
#include "app/PreviewWorker.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "ui/PreviewPlace.h"

namespace zorvel {
namespace {

// The canvas fitted into the client area, proportions kept and centred; the rest in the
// window colour.
class TPreviewWidget : public QWidget {
 public:
  explicit TPreviewWidget(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(QString::fromUtf8(kPreviewWindowCaption));
    // Qt does not clear the background for an opaque widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  std::function<void()> Closed;

  void Show(TPreviewResult result) {
    // The old canvas's memory goes before the scaled copy of the new one is made.
    scaled_ = QImage();
    if (result.Canvas) {
      canvas_ = std::move(result.Canvas);
      // This copy of the QImage shares the canvas's pixels, so canvas_ has to stay alive as long
      // as shown_ is used.
      shown_ = *static_cast<QImage*>(canvas_->NativeHandle());
      error_.clear();
    } else {
      // The last canvas is kept behind the message: paintEvent shows the error instead, while
      // Canvas() still returns the old picture.
      error_ = QString::fromUtf8(result.Error.c_str());
    }
    update();
  }

  const QImage* Canvas() const { return canvas_ ? &shown_ : nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!error_.isEmpty()) {
      painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error_);
      return;
    }
    if (shown_.isNull()) return;
    const qreal ratio = devicePixelRatioF();
    // Fitting is done in device pixels to keep the picture sharp: a 400x300 client area at ratio 2
    // is fitted as 800x600.
    const QSize device = size() * ratio;
    const TRect place = FitCentred({shown_.width(), shown_.height()}, {device.width(), device.height()});
    const QSize fitted(place.Right - place.Left, place.Bottom - place.Top);
    if (fitted.isEmpty()) return;
    // Repaints at an unchanged size reuse the scaled copy. Size is the only test, so Show must
    // empty scaled_ for a new canvas of the same size to appear.
    if (scaled_.size() != fitted) {
      scaled_ = shown_.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      scaled_.setDevicePixelRatio(ratio);
    }
    // The painter works in logical units, so a left edge at device pixel 100 is drawn at 50 when
    // the ratio is 2.
    painter.drawImage(QPointF(place.Left / ratio, place.Top / ratio), scaled_);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (Closed) Closed();
    QWidget::closeEvent(event);
  }

 private:
  // Declared before shown_ so that it is destroyed after it.
  std::unique_ptr<IBitmapDevice> canvas_;
  QImage shown_;  // over canvas_'s bytes
  QImage scaled_;
  QString error_;
};

}  // namespace

// Declared in the order they may go: the worker waits for its render before the
// composer and the graphics it uses go.
struct QtPreviewWindow::TParts {
  TParts(TCalendarServices& calendars)
      : composer(graphics, names, calendars),
        worker([this](const TPreviewRequest& r) { return composer.Compose(r); }) {}

  QtGraphicsPlatform graphics;
  QtLocaleNames names;
  TPreviewComposer composer;
  TPreviewWorker worker;
  std::unique_ptr<TPreviewController> controller;
  std::unique_ptr<TPreviewWidget> widget;
  QTimer timer;
  bool sized = false;
};

QtPreviewWindow::QtPreviewWindow(QWidget* mainWindow, IDesktopServices& desktop, TCalendarServices& calendars)
    : mainWindow_(mainWindow), desktop_(desktop), parts_(std::make_unique<TParts>(calendars)) {
  parts_->timer.setInterval(kPreviewTickMilliseconds);
  QObject::connect(&parts_->timer, &QTimer::timeout, [this] { Tick(); });
}

// Defined here because TParts must be complete where the unique_ptr deletes it.
QtPreviewWindow::~QtPreviewWindow() = default;

void QtPreviewWindow::Bind(TForm1& form) { form_ = &form; }

void QtPreviewWindow::Show() {
  if (form_ == nullptr) return;
  TParts& p = *parts_;
  if (!p.widget) {
    p.controller = std::make_unique<TPreviewController>(*form_, desktop_, p.worker);
    p.widget = std::make_unique<TPreviewWidget>(mainWindow_);
    // The capture stays valid because the parts live on the heap at a fixed address and own the
    // widget.
    p.widget->Closed = [&p] {
      p.timer.stop();
      p.controller->Stop();
    };
  }
  if (!p.widget->isVisible()) {
    // Only the first opening sets the size, half the available screen in each direction; later
    // ones keep what the user chose.
    if (!p.sized) {
      const QScreen* screen = QGuiApplication::primaryScreen();
      if (screen != nullptr) p.widget->resize(screen->availableGeometry().size() / 2);
      p.sized = true;
    }
    p.widget->show();
    p.timer.start();
    // Ticks at once rather than leaving the first update to the timer's first interval.
    Tick();
  }
  p.widget->raise();
  p.widget->activateWindow();
}

void QtPreviewWindow::Tick() {
  TParts& p = *parts_;
  try {
    p.controller->Tick();
  } catch (const std::exception& error) {
    // The desktop could not tell its size: said in the window, tried again next opening.
    p.widget->Show({nullptr, error.what()});
    return;
  }
  if (std::optional<TPreviewResult> result = p.controller->TakeResult()) p.widget->Show(std::move(*result));
}

QWidget* QtPreviewWindow::Window() const { return parts_->widget.get(); }

const QImage* QtPreviewWindow::Canvas() const { return parts_->widget ? parts_->widget->Canvas() : nullptr; }

}  // namespace zorvel
