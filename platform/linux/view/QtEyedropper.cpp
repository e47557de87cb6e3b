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
void PickThroughPortal(const THandlerRunner& run, TForm1& form, TImage& image, QWidget& widget) {
  auto* screen = dynamic_cast<QtScreenAccess*>(&form.Services().Screen);
  if (!screen) return;
  PickerOf(widget).Pick(
      QString(),
      [run, &form, &image, screen](const QColor& colour) {
        screen->OfferPickedColour(FromQColor(colour));
        run([&form, &image] {
          form.PipetteMouseDown(image);
          form.PipetteMouseMove(image);
          form.PipetteMouseUp(image);
        });
      },
      [run, &form](const QString& message) {
        run([&form, text = message.toStdString()] { ShowErrorBox(form.Services().Errors, text); });
      });
}

}  // namespace

// Qt's Wayland plugins are "wayland", "wayland-egl" and the like.
bool ScreenReadOnlyThroughPortal() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void BindEyedropper(TViewContext& view, TImage& image, QtPictureWidget& widget) {
  THandlerRunner run = view.Run;
  TForm1& form = view.Form;
  // Movements without a button held count too: a sampling whose release went astray
  // goes on over any eyedropper.
  widget.setMouseTracking(true);
  widget.Pressed = [run, &form, &image, &widget] {
    if (ScreenReadOnlyThroughPortal()) return PickThroughPortal(run, form, image, widget);
    run([&form, &image] { form.PipetteMouseDown(image); });
  };
  widget.Moved = [run, &form, &image] { run([&form, &image] { form.PipetteMouseMove(image); }); };
  widget.Released = [run, &form, &image] { run([&form, &image] { form.PipetteMouseUp(image); }); };
  widget.WindowLeft = [run, &form, &image] {
    run([&form, &image] { form.PipetteMouseLost(image, TMouseLoss::WindowDeactivated); });
  };
  KeepInStep<QtPictureWidget>(image, &widget, [&image](QtPictureWidget& w) { w.SetTransparent(image.Transparent()); });
}

}  // namespace zorvel
