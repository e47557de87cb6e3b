#pragma once
#include <memory>

#include "platform/win32/view/Win32PaintedView.h"
#include "platform/win32/view/Win32ResourcePicture.h"
#include "ui/ColorBoxes.h"

namespace zorvel {

// A picture of the window: a monitor behind a position pad (one of the program's own
// pictures, stretched, its screen area letting the face through), an eyedropper button
// (the pipette drawn without its white ground at rest and whole while pressed), or the
// preview of the chosen background picture, stretched to the frame.
class Win32ImageView : public Win32PaintedView {
 public:
  Win32ImageView(const TViewContext& context, const TControlSpec& row, TColorBoxes& colors, TImage* image);
  void Paint(HDC dc, const RECT& client) override;

 protected:
  void MouseDown() override;
  void MouseMove() override;
  void MouseUp(bool inside) override;
  void MouseLost(bool byRelease) override;

 private:
  bool IsPipette() const;
  void PaintUserPicture(HDC dc, const RECT& client) const;
  void RunPipette(void (TColorBoxes::*handler)(TImage&));

  TColorBoxes& colors_;
  TImage* image_;
  Win32ResourcePicture picture_;
};

}  // namespace zorvel
