/*
 * Draws and runs two kinds of button, chosen by whether a TSpeedButton is given: a flat toggle
 * over a backdrop, or a raised push button. The mouse arrives from the base class as MouseDown and
 * MouseUp; Space and BM_CLICK arrive through KeyMessage, for the BitBtn kind alone. These routes
 * meet in Click, which runs the callback. The look depends on Pressed, spaceDown_ and the toggle's
 * own state, so a change to one of them asks for a repaint.
 */
#include "platform/win32/view/Win32SpeedButtonView.h"

#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32PanelView.h"

namespace zorvel {
namespace {

constexpr int kGlyphSpacing = 4;  // between the picture and the caption

}  // namespace

Win32SpeedButtonView::Win32SpeedButtonView(const TViewContext& context, const TControlSpec& row, TSpeedButton* toggle,
                                           std::function<void()> click, Win32PaintedView* backdrop)
    : Win32PaintedView(context, row),
      toggle_(toggle),
      click_(std::move(click)),
      backdrop_(backdrop),
      picture_(context.Instance, row.Picture) {
  if (toggle_ != nullptr) toggle_->Changed.Subscribe([this] { Repaint(); });
}

void Win32SpeedButtonView::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (toggle_ != nullptr) {
    PaintToggle(dc, client);
  } else {
    PaintPushButton(dc, client, {row_.Caption, Font(), SpecFont().Color, picture_, Scale()}, Pressed() || spaceDown_);
    if (GetFocus() == window_) PaintButtonFocus(dc, client, Scale());
  }
}

// What lies under a flat button shows through it: the monitor picture.
void Win32SpeedButtonView::PaintBackdrop(HDC dc) const {
  if (backdrop_ == nullptr || backdrop_->Handle() == nullptr) return;
  RECT mine{};
  RECT under{};
  GetWindowRect(window_, &mine);
  GetWindowRect(backdrop_->Handle(), &under);
  POINT previous{};
  // Moves the origin so the backdrop paints in its own coordinates: a backdrop starting at 100 on
  // the screen under a button at 130 gets origin -30, and its pixel 30 lands on the button's 0.
  SetViewportOrgEx(dc, under.left - mine.left, under.top - mine.top, &previous);
  const RECT area{0, 0, under.right - under.left, under.bottom - under.top};
  backdrop_->Paint(dc, area);
  // Put back before the bevel and the picture, which are laid out from the button's own corner.
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void Win32SpeedButtonView::PaintToggle(HDC dc, const RECT& client) const {
  PaintBackdrop(dc);
  const bool down = toggle_->Down() || Pressed();
  RECT box = client;
  if (down) DrawBevel(dc, box, TBevelCut::Lowered, 1);
  RECT dest = CentredIn(client, Scale()(picture_.Width()), Scale()(picture_.Height()));
  if (down) OffsetRect(&dest, 1, 1);
  picture_.DrawBlended(dc, dest);
}

void PaintPushButton(HDC dc, const RECT& client, const TPushButtonLook& look, bool pressed) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame = client;
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  const std::wstring caption = Utf8ToWide(look.Caption);
  // Selected before measuring, because DT_CALCRECT uses the font the context holds.
  TGdiSelection font(dc, look.Font);
  RECT measured{0, 0, 0, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, DT_CALCRECT | DT_SINGLELINE);
  const bool glyph = look.Picture.Loaded();
  const int glyphWidth = glyph ? look.Scale(look.Picture.Width()) : 0;
  const int glyphHeight = glyph ? look.Scale(look.Picture.Height()) : 0;
  const int spacing = glyph ? look.Scale(kGlyphSpacing) : 0;
  const int total = glyphWidth + spacing + measured.right;
  const int shift = pressed ? 1 : 0;
  // Centres picture, gap and caption as one: 16 + 4 + 40 in a client 100 wide starts at 20, and
  // the text at 40.
  const int left = (client.right - total) / 2 + shift;
  const int middle = client.bottom / 2 + shift;
  if (glyph) {
    const int top = middle - glyphHeight / 2;
    look.Picture.DrawBlended(dc, RECT{left, top, left + glyphWidth, top + glyphHeight});
  }
  RECT text{left + glyphWidth + spacing, shift, left + total, client.bottom + shift};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorRefOf(look.Color));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void PaintButtonFocus(HDC dc, const RECT& client, const TDpiScale& scale) {
  RECT focus = client;
  InflateRect(&focus, -scale(4), -scale(4));
  DrawFocusRect(dc, &focus);
}

void Win32SpeedButtonView::MouseDown() {
  if (row_.Kind == TControlKind::BitBtn) SetFocus(window_);
  Repaint();
}

void Win32SpeedButtonView::MouseUp(bool inside) {
  Repaint();
  // A release outside the button only redraws it, which lets the user drag off to cancel.
  if (inside) Click();
}

void Win32SpeedButtonView::Click() {
  if (click_) Run(click_);
}

// As a push button: Space presses it on its release, BM_CLICK at once.
bool Win32SpeedButtonView::KeyMessage(UINT message, WPARAM wParam, LRESULT& result) {
  if (!TakesFocus()) return false;
  result = 0;
  switch (message) {
    case WM_GETDLGCODE:
      // Tells the dialog keyboard code that this is a push button and not the default one.
      result = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Losing the focus with Space held drops the press, so a later release here does not click.
      spaceDown_ = false;
      Repaint();
      return true;
    case WM_KEYDOWN:
      if (wParam != VK_SPACE) return false;
      spaceDown_ = true;
      Repaint();
      return true;
    case WM_KEYUP:
      // A release counts just when the press was seen here, for the key may have gone down in
      // another control.
      if (wParam != VK_SPACE || !spaceDown_) return false;
      spaceDown_ = false;
      Repaint();
      Click();
      return true;
    case BM_CLICK:
      Click();
      return true;
    default:
      return false;
  }
}

}  // namespace zorvel
