#pragma once
#include "platform/win32/view/Win32ControlView.h"
#include "ui/controls/ComboBox.h"

namespace zorvel {

// A frame chooser: a drop-down combo box whose edit part takes typing. Picking an item
// selects it; typing drops the selection.
class Win32ComboBoxView : public Win32ControlView {
 public:
  Win32ComboBoxView(const TViewContext& context, const TControlSpec& row, TComboBox& box);
  void Create(HWND parent, const TDpiScale& scale) override;
  void Layout(const TDpiScale& scale) override;
  void OwnedWindows(const std::function<void(HWND)>& add) const override;
  bool Command(HWND from, WORD code) override;

 private:
  void Update();

  TComboBox& box_;
};

}  // namespace zorvel
