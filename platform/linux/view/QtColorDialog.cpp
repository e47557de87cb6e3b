/*
 * Runs one Qt colour dialog, made at the first call and reused, and passes the chosen colour and
 * the custom colours back through the caller's references.
 */
#include "platform/linux/view/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <algorithm>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/system/QtTranslations.h"

namespace zorvel {

QtColorDialog::QtColorDialog() = default;

// The pointer is null when the dialog was never opened or its parent window has already deleted
// it; deleting null does nothing.
QtColorDialog::~QtColorDialog() { delete dialog_.data(); }

bool QtColorDialog::Execute(TColor& color, TCustomColors& customColors) {
  LoadQtTranslations();
  if (!dialog_) {
    dialog_ = new QColorDialog(QApplication::activeWindow());
    dialog_->setOption(QColorDialog::DontUseNativeDialog);
  }
  const int count = std::min(QColorDialog::customCount(), static_cast<int>(customColors.size()));
  for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  dialog_->setCurrentColor(ToQColor(color));
  const bool confirmed = dialog_->exec() == QDialog::Accepted;
  // Custom colours are taken back even after a cancel; the chosen colour is not.
  for (int i = 0; i < count; ++i) customColors[i] = FromQColor(QColorDialog::customColor(i));
  if (!confirmed) return false;
  color = FromQColor(dialog_->selectedColor());
  return true;
}

}  // namespace zorvel
