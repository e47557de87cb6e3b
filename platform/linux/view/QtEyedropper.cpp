#include "platform/linux/view/QtEyedropper.h"

#include <QGuiApplication>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/view/QtPictureWidget.h"
#include "platform/linux/view/QtPortalColorPicker.h"
#include "platform/linux/view/QtScreenAccess.h"

namespace zorvel {
namespace {

// One picker for the window, made at its first use.
QtPortalColorPicker& PickerOf(QWidget& widget) {
  QWidget* window = widget.window();
  auto* picker = window->findChild<QtPortalColorPicker*>(QString(), Qt::FindDirectChildrenOnly);
  return picker ? *picker : *new QtPortalColorPicker(window);
}

// The portal's answer, played through the handlers so that the box (and the caption
// that follows it) takes it exactly as from a drag.
void PickThroughPortal(const THandlerRunner& run, TColorBoxes& colors, IMessageBox& errors, TImage& image,
                       QWidget& widget) {
  auto* screen = dynamic_cast<QtScreenAccess*>(&colors.Screen());
  if (!screen) return;
  PickerOf(widget).Pick(
      QString(),
      [run, &colors, &image, screen](const QColor& colour) {
        screen->OfferPickedColour(FromQColor(colour));
        run([&colors, &image] {
          colors.PipetteMouseDown(image);
          colors.PipetteMouseMove(image);
          colors.PipetteMouseUp(image);
        });
      },
      [run, &errors](const QString& message) {
        run([&errors, text = message.toStdString()] { ShowErrorBox(errors, text); });
      });
}

}  // namespace

// Qt's Wayland plugins are "wayland", "wayland-egl" and the like.
bool ScreenReadOnlyThroughPortal() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void BindEyedropper(TViewContext& view, TImage& image, QtPictureWidget& widget) {
  THandlerRunner run = view.Run;
  TColorBoxes& colors = view.Colors;
  IMessageBox& errors = view.Errors;
  // Movements without a button held count too: a sampling whose release went astray
  // goes on over any eyedropper.
  widget.setMouseTracking(true);
  widget.Pressed = [run, &colors, &errors, &image, &widget] {
    if (ScreenReadOnlyThroughPortal()) return PickThroughPortal(run, colors, errors, image, widget);
    run([&colors, &image] { colors.PipetteMouseDown(image); });
  };
  widget.Moved = [run, &colors, &image] { run([&colors, &image] { colors.PipetteMouseMove(image); }); };
  widget.Released = [run, &colors, &image] { run([&colors, &image] { colors.PipetteMouseUp(image); }); };
  widget.WindowLeft = [run, &colors, &image] {
    run([&colors, &image] { colors.PipetteMouseLost(image, TMouseLoss::WindowDeactivated); });
  };
  KeepInStep<QtPictureWidget>(image, &widget, [&image](QtPictureWidget& w) { w.SetTransparent(image.Transparent()); });
}

}  // namespace zorvel
