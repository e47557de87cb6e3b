#pragma once
#include "platform/win32/view/Win32PaintedView.h"

namespace zorvel {

// A label: its caption in its font and colour on the window's face.
class Win32LabelView : public Win32ControlView {
 public:
  using Win32ControlView::Win32ControlView;
  void Create(HWND parent, const TDpiScale& scale) override;
  void Layout(const TDpiScale& scale) override;
  HBRUSH ControlColor(HDC dc) override;

 private:
  void FitText();
};

// A group box: an etched frame with its caption on the top line. The native controls
// inside it are its children and talk to the form through it. Drawn here, so the
// caption is measured with the font it is drawn in whatever the theme.
class Win32GroupBoxView : public Win32PaintedView {
 public:
  using Win32PaintedView::Win32PaintedView;
  void Paint(HDC dc, const RECT& client) override;

 protected:
  bool CapturesMouse() const override { return false; }
  // Tab goes through the controls inside it in their order.
  DWORD ExtraExStyle() const override { return WS_EX_CONTROLPARENT; }
};

}  // namespace zorvel
