#include "platform/win32/view/Win32ColorDialog.h"

#include <commdlg.h>

#include "platform/win32/graphics/Win32Color.h"

namespace zorvel {

bool Win32ColorDialog::Execute(TColor& color, TCustomColors& customColors) {
  COLORREF custom[16];
  for (size_t i = 0; i < customColors.size(); ++i) custom[i] = ColorRefOf(customColors[i]);
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_.ForModal();
  dialog.rgbResult = ColorRefOf(color);
  dialog.lpCustColors = custom;
  dialog.Flags = CC_RGBINIT;
  const bool confirmed = ChooseColorA(&dialog) != FALSE;
  // The user may define custom colours and then cancel: they are kept all the same.
  for (size_t i = 0; i < customColors.size(); ++i) customColors[i] = static_cast<TColor>(custom[i]);
  if (confirmed) color = static_cast<TColor>(dialog.rgbResult & 0xFFFFFF);
  return confirmed;
}

}  // namespace zorvel
