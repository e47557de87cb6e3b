#pragma once
#include "platform/win32/view/Win32OwnerWindow.h"
#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The system's colour dialog, opening on the given colour with the custom colours.
class Win32ColorDialog : public IColorDialog {
 public:
  explicit Win32ColorDialog(const TOwnerWindow& owner) : owner_(owner) {}
  bool Execute(TColor& color, TCustomColors& customColors) override;

 private:
  const TOwnerWindow& owner_;
};

}  // namespace zorvel
