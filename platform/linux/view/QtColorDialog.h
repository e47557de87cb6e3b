#pragma once
#include <QColorDialog>
#include <QPointer>

#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// One Qt colour dialog for every colour box, Qt's own rather than the desktop's (which
// would store the custom colours in the desktop's settings). Its custom colours are the
// application's, so the form's copy is handed to Qt before each opening and taken back
// after it.
class QtColorDialog : public IColorDialog {
 public:
  QtColorDialog();
  ~QtColorDialog() override;
  QtColorDialog(const QtColorDialog&) = delete;
  QtColorDialog& operator=(const QtColorDialog&) = delete;

  bool Execute(TColor& color, TCustomColors& customColors) override;

  // The dialog once it has been opened, for tests that drive it.
  QColorDialog* Dialog() const { return dialog_; }

 private:
  // Over the window that was active at its first opening, which may end before it.
  QPointer<QColorDialog> dialog_;
};

}  // namespace zorvel
