/*
 * Paints a panel from its table row: button face, outer bevel, inner bevel, then the caption in
 * whatever space the bevels leave. When a panel object is attached, its Changed event runs
 * UpdateFont, which rebuilds the scaled font and repaints, and a press is handed to the form.
 */
#include "platform/win32/view/Win32PanelView.h"

#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

void FillLine(HDC dc, int left, int top, int width, int height, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  // FillRect leaves out the right and bottom edges, so a width or height of 1 paints exactly one
  // pixel.
  const RECT line{left, top, left + width, top + height};
  FillRect(dc, &line, brush);
  DeleteObject(brush);
}

}  // namespace

void DrawBevel(HDC dc, RECT& box, TBevelCut cut, int width) {
  if (cut == TBevelCut::None) return;
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF topLeft = cut == TBevelCut::Raised ? light : dark;
  const COLORREF bottomRight = cut == TBevelCut::Raised ? dark : light;
  for (int i = 0; i < width; ++i) {
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    FillLine(dc, box.left, box.top, w, 1, topLeft);
    FillLine(dc, box.left, box.top, 1, h, topLeft);
    // These two lines come second and so own the corners shared with the top and left lines.
    FillLine(dc, box.left, box.bottom - 1, w, 1, bottomRight);
    FillLine(dc, box.right - 1, box.top, 1, h, bottomRight);
    // Each pass moves in by one pixel: a 100 by 20 box with width 2 ends as 2, 2, 98, 18, where
    // the next bevel or the caption starts.
    InflateRect(&box, -1, -1);
  }
}

// Without a form the panel is dropped too, so a non-null panel_ guarantees the form_ that
// MouseDown dereferences.
Win32PanelView::Win32PanelView(const TViewContext& context, const TControlSpec& row, TForm1* form, TPanel* panel)
    : Win32PaintedView(context, row), form_(form), panel_(form != nullptr ? panel : nullptr) {
  if (panel_ != nullptr) panel_->Changed.Subscribe([this] { UpdateFont(); });
}

// The panel's font is the setting: shown as it is now, at this resolution.
void Win32PanelView::UpdateFont() {
  font_ = std::make_unique<TGdiFont>(Scale().Font(CurrentFont()));
  Repaint();
}

void Win32PanelView::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT box = client;
  const int bevel = Scale()(row_.BevelWidth);
  DrawBevel(dc, box, row_.BevelOuter, bevel);
  DrawBevel(dc, box, row_.BevelInner, bevel);
  if (row_.Caption.empty()) return;
  const TColor color = CurrentFont().Color;
  TGdiSelection font(dc, Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorRefOf(color));
  const std::wstring caption = Utf8ToWide(row_.Caption);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Win32PanelView::MouseDown() {
  if (panel_ == nullptr) return;
  Run([this] { form_->FontPanelMouseDown(*panel_); });
}

}  // namespace zorvel
