#pragma once
#include <functional>

#include "platform/win32/view/Win32PaintedView.h"
#include "platform/win32/view/Win32ResourcePicture.h"
#include "ui/Form1.h"

namespace zorvel {

// A button the program draws: a flat toggle of a position pad, lying on the monitor
// picture (its backdrop) and sunken while down, or a raised button with a small picture
// beside its caption. The click comes on a release over the button, as with any button.
// Only the exit button takes the keyboard focus: "Установить" must leave a number field
// as typed. With the focus it shows the focus rectangle, and Space (or Enter, through
// the window's key rule) presses it.
class Win32SpeedButtonView : public Win32PaintedView {
 public:
  Win32SpeedButtonView(const TViewContext& context, const TControlSpec& row, TSpeedButton* toggle,
                       std::function<void()> click, Win32PaintedView* backdrop);
  void Paint(HDC dc, const RECT& client) override;

 protected:
  void MouseDown() override;
  void MouseUp(bool inside) override;
  DWORD ExtraStyle() const override { return TakesFocus() ? WS_TABSTOP : 0; }
  bool KeyMessage(UINT message, WPARAM wParam, LRESULT& result) override;

 private:
  bool TakesFocus() const { return row_.Kind == TControlKind::BitBtn; }
  void Click();
  void PaintBackdrop(HDC dc) const;
  void PaintToggle(HDC dc, const RECT& client) const;

  TSpeedButton* toggle_;
  std::function<void()> click_;
  Win32PaintedView* backdrop_;
  Win32ResourcePicture picture_;
  bool spaceDown_ = false;
};

// A raised push button, sunken while pressed, with its small picture left of its
// caption, the two centred together.
struct TPushButtonLook {
  const std::string& Caption;
  HFONT Font;
  TColor Color;
  const Win32ResourcePicture& Picture;
  TDpiScale Scale;
};
void PaintPushButton(HDC dc, const RECT& client, const TPushButtonLook& look, bool pressed);
// The dotted rectangle of a push button that has the keyboard focus.
void PaintButtonFocus(HDC dc, const RECT& client, const TDpiScale& scale);

}  // namespace zorvel
