/*
 * Passes the mouse events of the colour boxes and eyedroppers on to colorBoxes_, and lets a click
 * on a font panel choose that panel's font.
 */
#include <stdexcept>

#include "ui/Form1.h"

namespace zorvel {

void TForm1::ColorBoxMouseDown(TShape& box) { colorBoxes_.BoxMouseDown(box); }
void TForm1::PipetteMouseDown(TImage& picture) { colorBoxes_.PipetteMouseDown(picture); }
void TForm1::PipetteMouseMove(TImage& picture) { colorBoxes_.PipetteMouseMove(picture); }
void TForm1::PipetteMouseUp(TImage& picture) { colorBoxes_.PipetteMouseUp(picture); }
void TForm1::PipetteMouseLost(TImage& picture, TMouseLoss how) { colorBoxes_.PipetteMouseLost(picture, how); }

TColor TForm1::CouleurPixelEcran(int x, int y) { return services_.Screen.ScreenPixel(x, y); }

// Panels are matched by address, so any panel other than these three throws std::invalid_argument.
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
  // The charset is set before Font() is read, since the panel takes what the dialog holds then.
  dialog.SetCharset(RUSSIAN_CHARSET_CODE);
  panel.SetFont(dialog.Font());
}

}  // namespace zorvel
