#pragma once
#include <vector>

#include "platform/win32/view/Win32StaticViews.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/RadioGroup.h"

namespace zorvel {

// A radio group: a group box with one automatic radio button per item, laid out in one
// column as the toolkit lays them. A click selects the item, which runs the group's rule.
class Win32RadioGroupView : public Win32GroupBoxView {
 public:
  Win32RadioGroupView(const TViewContext& context, const TControlSpec& row, TRadioGroup& group);
  void Create(HWND parent, const TDpiScale& scale) override;
  void Layout(const TDpiScale& scale) override;
  void OwnedWindows(const std::function<void(HWND)>& add) const override;
  bool Command(HWND from, WORD code) override;

 private:
  void PlaceItems();
  void Update();

  TRadioGroup& group_;
  std::vector<HWND> items_;
};

// A check box; ticking it only changes its state.
class Win32CheckBoxView : public Win32ControlView {
 public:
  Win32CheckBoxView(const TViewContext& context, const TControlSpec& row, TCheckBox& box);
  void Create(HWND parent, const TDpiScale& scale) override;
  bool Command(HWND from, WORD code) override;

 private:
  void Update();

  TCheckBox& box_;
};

}  // namespace zorvel
