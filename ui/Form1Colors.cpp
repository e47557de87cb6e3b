#include <stdexcept>

#include "ui/Form1.h"

namespace zorvel {

TPanel* TForm1::CaptionPanelOf(const TShape& box) {
  if (&box == &ShapeCouleurPolice) return &Panel1;
  if (&box == &ShapeFonteMois) return &Panel2;
  return nullptr;
}

// The dialog opens on its own last confirmed colour, not on the box's.
void TForm1::ColorBoxMouseDown(TShape& box) {
  if (!ChoixDesCouleurs.Execute()) return;
  box.SetBrushColor(ChoixDesCouleurs.Color());
  if (TPanel* caption = CaptionPanelOf(box)) caption->SetCaptionColor(ChoixDesCouleurs.Color());
}

bool TForm1::IsPipette(const TImage& picture) const {
  for (const TPipette& pipette : pipettes_) {
    if (&pipette.Picture == &picture) return true;
  }
  return false;
}

const TPipette& TForm1::PipetteOf(const TImage& picture) const {
  for (const TPipette& pipette : pipettes_) {
    if (&pipette.Picture == &picture) return pipette;
  }
  throw std::invalid_argument("not an eyedropper: " + picture.Name());
}

void TForm1::PipetteMouseDown(TImage& picture) {
  PipetteOf(picture);
  picture.SetTransparent(false);
  // A press while a cursor is still held (its release never came) gives the old one back.
  if (pipetteCursor_) services_.Screen.DestroyCursor(pipetteCursor_);
  pipetteCursor_ = services_.Screen.LoadPipetteCursor();
  services_.Screen.SetCursor(pipetteCursor_);
  pressedPipette_ = &picture;
  Timer1.SetEnabled(true);
}

void TForm1::PipetteMouseMove(TImage& picture) {
  if (!Timer1.Enabled()) return;
  const TPipette& pipette = PipetteOf(picture);
  TPoint at = services_.Screen.CursorPos();
  TColor color = CouleurPixelEcran(at.X, at.Y);
  pipette.Box.SetBrushColor(color);
  if (pipette.Caption) pipette.Caption->SetCaptionColor(color);
}

void TForm1::PipetteMouseUp(TImage& picture) {
  PipetteOf(picture);
  picture.SetTransparent(true);
  Timer1.SetEnabled(false);
  if (pipetteCursor_) services_.Screen.DestroyCursor(pipetteCursor_);
  pipetteCursor_ = nullptr;
  pressedPipette_ = nullptr;
}

// Another window took the mouse before the release came: the sampling ends as a release
// would end it, on the picture that was pressed.
void TForm1::PipetteMouseLost(TImage& picture, TMouseLoss how) {
  if (how == TMouseLoss::OwnRelease || !Timer1.Enabled()) return;
  PipetteMouseUp(pressedPipette_ ? *pressedPipette_ : picture);
}

TColor TForm1::CouleurPixelEcran(int x, int y) { return services_.Screen.ScreenPixel(x, y); }

TFontDialog& TForm1::FontDialogOf(const TPanel& panel) {
  if (&panel == &Panel3) return ChoixFonteJour;
  if (&panel == &Panel1) return ChoixFonteNomSemaine;
  if (&panel == &Panel2) return ChoixFonteMois;
  throw std::invalid_argument("not a font panel: " + panel.Name());
}

// Whatever script the user picked, the calendar's fonts are Cyrillic.
void TForm1::FontPanelMouseDown(TPanel& panel) {
  TFontDialog& dialog = FontDialogOf(panel);
  if (!dialog.Execute()) return;
  dialog.SetCharset(RUSSIAN_CHARSET_CODE);
  panel.SetFont(dialog.Font());
}

}  // namespace zorvel
