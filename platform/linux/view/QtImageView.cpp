// Pictures: the monitors behind the position pads, the eyedroppers and the preview of
// the background picture.
#include <QPainter>
#include <QWidget>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "platform/linux/view/QtEyedropper.h"
#include "platform/linux/view/QtPicturePreview.h"
#include "platform/linux/view/QtPictureWidget.h"
#include "ui/controls/Image.h"

namespace zorvel {
namespace {

// The chosen background picture, stretched over the whole frame; nothing when none.
class QtPreviewWidget : public QWidget {
 public:
  QtPreviewWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

  void PictureChanged() {
    shown_ = QImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    IPicture* picture = image_.Picture();
    if (!picture) return;
    // Drawn at the screen's own density, so that 200 % stays sharp.
    const QSize device = size() * devicePixelRatioF();
    if (shown_.size() != device) {
      shown_ = PreviewImage(*picture, device, palette().color(QPalette::Window));
      shown_.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter(this).drawImage(QPoint(0, 0), shown_);
  }

 private:
  TImage& image_;
  QImage shown_;
};

}  // namespace

QWidget* MakeImage(TViewContext& view, const TControlSpec& row) {
  auto* image = dynamic_cast<TImage*>(view.Find(row.Name));
  QWidget* widget = nullptr;
  if (image && !view.Colors.IsPipette(*image)) {
    auto* preview = new QtPreviewWidget(*image, view.ParentOf(row));
    KeepInStep<QtPreviewWidget>(*image, preview, [](QtPreviewWidget& w) { w.PictureChanged(); });
    widget = preview;
  } else {
    auto* picture = new QtPictureWidget(row, view.ParentOf(row));
    if (image) BindEyedropper(view, *image, *picture);
    widget = picture;
  }
  PlaceWidget(*widget, row);
  ApplyCursorAndHint(*widget, row);
  return widget;
}

}  // namespace zorvel
