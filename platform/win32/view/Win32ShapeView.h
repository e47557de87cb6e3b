#pragma once
#include "platform/win32/view/Win32PaintedView.h"
#include "ui/ColorBoxes.h"

namespace zorvel {

// A colour box (`TShape`): filled with its brush colour inside a one-pixel black
// outline; pressed, it opens the colour dialog. The shadows beneath the boxes are
// shapes of the table with no object and no outline.
class Win32ShapeView : public Win32PaintedView {
 public:
  Win32ShapeView(const TViewContext& context, const TControlSpec& row, TColorBoxes& colors, TShape* shape);
  void Paint(HDC dc, const RECT& client) override;

 protected:
  bool CapturesMouse() const override { return false; }
  void MouseDown() override;

 private:
  TColorBoxes& colors_;
  TShape* shape_;
};

}  // namespace zorvel
