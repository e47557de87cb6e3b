#pragma once
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32OwnerWindow.h"
#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The font a LOGFONT chosen in the dialog stands for, starting from `font`: face,
// height, bold, italic, underline, strike-out, character set and pitch come from the
// LOGFONT, the colour stays.
TFont FontFromLogFont(const LOGFONTA& logFont, const TFont& font);

// The system's font dialog: screen fonts, no effects, any size.
class Win32FontDialog : public IFontDialog {
 public:
  explicit Win32FontDialog(const TOwnerWindow& owner) : owner_(owner) {}
  bool Execute(TFont& font) override;

 private:
  const TOwnerWindow& owner_;
};

}  // namespace zorvel
