/*
 * Wraps the platform's dialogs as controls that remember their last choice. Each Execute passes
 * the platform a copy and stores the choice only once confirmed, so a cancel leaves it unchanged.
 */
#include "ui/dialogs/DialogComponents.h"

namespace zorvel {

TColorDialog::TColorDialog(std::string name, IColorDialog& platform) : TControl(std::move(name)), platform_(platform) {
  customColors_.fill(clWhite);
}

bool TColorDialog::Execute() {
  TColor chosen = color_;
  TCustomColors custom = customColors_;
  bool confirmed = platform_.Execute(chosen, custom);
  // The custom colours are the user's own work in the dialog, kept even on a cancel.
  customColors_ = custom;
  // Returns the confirmation, not whether the colour changed: confirming the same colour still
  // gives true, though the view is not notified.
  if (confirmed) Assign(color_, chosen);
  return confirmed;
}

TFontDialog::TFontDialog(std::string name, IFontDialog& platform) : TControl(std::move(name)), platform_(platform) {}

void TFontDialog::SetCharset(uint8_t charset) {
  TFont font = font_;
  font.Charset = charset;
  SetFont(font);
}

bool TFontDialog::Execute() {
  TFont chosen = font_;
  if (!platform_.Execute(chosen)) return false;
  SetFont(chosen);
  return true;
}

bool TOpenPictureDialog::Execute() {
  std::string chosen = fileName_;
  if (!platform_.Execute(chosen)) return false;
  SetFileName(chosen);
  return true;
}

}  // namespace zorvel
