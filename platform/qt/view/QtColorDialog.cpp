/*
 * Runs Qt's modal colour dialog over the active window, copying as many custom colours as both
 * sides have room for.
 */
#include "platform/qt/view/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/qt/graphics/QtColors.h"

namespace zorvel {

bool QtColorDialog::Execute(TColor& color, TCustomColors& customColors) {
  for (int i = 0; i < QColorDialog::customCount() && i < static_cast<int>(customColors.size()); ++i) {
    QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(color), QApplication::activeWindow());
  for (int i = 0; i < QColorDialog::customCount() && i < static_cast<int>(customColors.size()); ++i) {
    customColors[i] = FromQColor(QColorDialog::customColor(i));
  }
  // Tested after the copy back, so the custom colours are taken from Qt even on cancel, while
  // color changes only on a choice.
  if (!chosen.isValid()) return false;
  color = FromQColor(chosen);
  return true;
}

}  // namespace zorvel
