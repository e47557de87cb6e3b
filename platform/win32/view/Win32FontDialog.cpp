/*
 * Runs the system's font dialog on a TFont by turning it into a LOGFONT and back. On cancel
 * Execute returns before the conversion back, so the caller's font is untouched.
 */
#include "platform/win32/view/Win32FontDialog.h"

#include <commdlg.h>

#include "platform/win32/graphics/Win32Font.h"

namespace zorvel {
namespace {

// The pitch sits in the low two bits and the family above them, hence the mask. The codes run
// opposite to the system's: VARIABLE_PITCH (2) becomes 1 and FIXED_PITCH (1) becomes 2.
int PitchCodeOf(BYTE pitchAndFamily) {
  switch (pitchAndFamily & 3) {
    case VARIABLE_PITCH:
      return 1;
    case FIXED_PITCH:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

TFont FontFromLogFont(const LOGFONTA& logFont, const TFont& font) {
  TFont chosen = font;
  chosen.Name = logFont.lfFaceName;
  chosen.Height = logFont.lfHeight;
  chosen.Bold = logFont.lfWeight >= FW_BOLD;
  chosen.Italic = logFont.lfItalic != FALSE;
  chosen.Underline = logFont.lfUnderline != FALSE;
  chosen.StrikeOut = logFont.lfStrikeOut != FALSE;
  chosen.Charset = logFont.lfCharSet;
  chosen.Pitch = PitchCodeOf(logFont.lfPitchAndFamily);
  return chosen;
}

bool Win32FontDialog::Execute(TFont& font) {
  LOGFONTA logFont = LogFontOf(font);
  CHOOSEFONTA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_.ForModal();
  // The dialog both reads its starting choice from logFont and writes the result there.
  dialog.lpLogFont = &logFont;
  // Without CF_EFFECTS the dialog offers no colour, underline or strike-out.
  dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontA(&dialog)) return false;
  font = FontFromLogFont(logFont, font);
  return true;
}

}  // namespace zorvel
