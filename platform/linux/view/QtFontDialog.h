#pragma once
#include <QFont>

#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The font dialog's selection for our font: face, style and the size in points at the
// screen's resolution, so that a height read back from the dialog is the one put in.
QFont DialogFontFor(const TFont& font, int pixelsPerInch);

// Our font after a confirmation: the dialog's face, size and bold/italic; no underline
// or strike-out, which the dialog does not offer; character set, colour and pitch as
// they were.
TFont FontFromDialog(const QFont& chosen, const TFont& previous, int pixelsPerInch);

// Qt's font dialog without its effects box: face, style and size only.
class QtFontDialog : public IFontDialog {
 public:
  bool Execute(TFont& font) override;
};

}  // namespace zorvel
