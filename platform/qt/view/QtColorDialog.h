#pragma once
#include "ui/Dialogs.h"

namespace zorvel {

// Qt's colour dialog. Its custom colours are the application's, so the form's own copy
// is handed to Qt before each opening and taken back after it.
class QtColorDialog : public IColorDialog {
 public:
  bool Execute(TColor& color, TCustomColors& customColors) override;
};

}  // namespace zorvel
