/*
 * Translates the program's font into a Qt font, runs Qt's font dialog on it and translates the
 * selection back. One screen resolution, read before the dialog opens, serves both translations.
 * The caller's font is written only after a confirmation.
 */
#include "platform/linux/view/QtFontDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <algorithm>

#include "platform/linux/graphics/QtFonts.h"
#include "platform/linux/system/QtTranslations.h"
#include "platform/linux/view/QtScreenAccess.h"

namespace zorvel {
namespace {

// Underline and strike-out sit in the dialog's effects box, the only check boxes it has.
void HideEffects(QFontDialog& dialog) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget())) group->hide();
  }
}

}  // namespace

QFont DialogFontFor(const TFont& font, int pixelsPerInch) {
  QFont qfont = ToQFont(font, nullptr);
  qfont.setUnderline(false);
  qfont.setStrikeOut(false);
  // A negative height is converted to points by the resolution; for zero or a positive one Qt's
  // resolved font supplies the size. Both are held at 1 or more, since setPointSize takes positive
  // sizes only.
  if (font.Height < 0) {
    qfont.setPointSize(std::max(1, FontSizeFromHeight(font.Height, pixelsPerInch)));
  } else {
    qfont.setPointSize(std::max(1, QFontInfo(qfont).pointSize()));
  }
  return qfont;
}

TFont FontFromDialog(const QFont& chosen, const TFont& previous, int pixelsPerInch) {
  TFont font = previous;
  font.Name = chosen.family().toStdString();
  // Qt reports -1 for whichever unit the font was not set in. A size in pixels becomes a negative
  // height, so 16 pixels give -16; with neither unit set the previous height stays.
  if (chosen.pointSize() > 0) {
    font.Height = FontHeightFromSize(chosen.pointSize(), pixelsPerInch);
  } else if (chosen.pixelSize() > 0) {
    font.Height = -chosen.pixelSize();
  }
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  font.Underline = false;
  font.StrikeOut = false;
  return font;
}

bool QtFontDialog::Execute(TFont& font) {
  LoadQtTranslations();
  const int ppi = PrimaryScreenPixelsPerInch();
  // Qt's own dialog: a desktop's native one would offer the effects again.
  QFontDialog dialog(DialogFontFor(font, ppi), QApplication::activeWindow());
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  HideEffects(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  font = FontFromDialog(dialog.selectedFont(), font, ppi);
  return true;
}

}  // namespace zorvel
