#pragma once
#include "platform/win32/view/Win32ControlView.h"
#include "ui/controls/SpinEdit.h"

namespace zorvel {

// A number field: an edit with up/down arrows at its right edge. The edit refuses, with
// a beep, what the field's typing rule refuses; the arrows and the arrow keys step the
// value within the range, as do the wheel when the field has the focus (the number
// fields' stepping rule); leaving the field brings a typed value into the range.
class Win32SpinEditView : public Win32ControlView {
 public:
  Win32SpinEditView(const TViewContext& context, const TControlSpec& row, TSpinEdit& field);
  void Create(HWND parent, const TDpiScale& scale) override;
  void Layout(const TDpiScale& scale) override;
  void OwnedWindows(const std::function<void(HWND)>& add) const override;
  bool Command(HWND from, WORD code) override;
  bool Notify(const NMHDR& header, LRESULT& result) override;

 private:
  static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
  void PlaceArrows(const TDpiScale& scale);
  void StepBy(int steps);
  void Update();

  TSpinEdit& field_;
  HWND arrows_ = nullptr;
  bool updating_ = false;
};

// The locale's decimal separator, which a number field accepts as typed.
char32_t LocaleDecimalSeparator();

}  // namespace zorvel
