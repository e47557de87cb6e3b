#pragma once
#include "platform/win32/view/Win32PaintedView.h"
#include "ui/Form1.h"

namespace zorvel {

// A panel: its face with raised or lowered bevels and its caption centred. A font
// panel (a panel object of the main window's form) shows the caption in its own font
// and colour, and a press opens its font dialog.
class Win32PanelView : public Win32PaintedView {
 public:
  Win32PanelView(const TViewContext& context, const TControlSpec& row, TForm1* form, TPanel* panel);
  void Paint(HDC dc, const RECT& client) override;
  TFont CurrentFont() const override { return panel_ != nullptr ? panel_->Font() : SpecFont(); }

 protected:
  bool CapturesMouse() const override { return false; }
  DWORD ExtraExStyle() const override { return WS_EX_CONTROLPARENT; }
  void MouseDown() override;

 private:
  void UpdateFont();

  TForm1* form_;
  TPanel* panel_;
};

// One bevel of `width` pixels inside `box`, which then shrinks by it.
void DrawBevel(HDC dc, RECT& box, TBevelCut cut, int width);

}  // namespace zorvel
