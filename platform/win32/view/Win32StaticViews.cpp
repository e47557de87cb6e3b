/*
 * Shows two kinds of captioned static control: a native label that resizes itself to its text, and
 * a group box painted by hand. The label is refitted after creation and again after each layout
 * pass, because both give the window a size that ignores the text. Its colours are supplied
 * separately through ControlColor, while the group box draws background, frame and caption in one
 * Paint.
 */
#include "platform/win32/view/Win32StaticViews.h"

#include <algorithm>

#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
void Win32LabelView::Create(HWND parent, const TDpiScale& scale) {
  // SS_NOPREFIX keeps an ampersand in the caption as a character instead of an underline mark.
  CreateNative(parent, L"STATIC", Utf8ToWide(row_.Caption), SS_LEFT | SS_NOPREFIX, scale);
  FitText();
}

void Win32LabelView::Layout(const TDpiScale& scale) {
  Win32ControlView::Layout(scale);
  FitText();
}

// A label sized to its text by the designer grows with the text, whatever the face the
// system gives for the font, so its caption is never cut.
void Win32LabelView::FitText() {
  HDC dc = GetDC(window_);
  const std::wstring caption = Utf8ToWide(row_.Caption);
  SIZE extent{};
  {
    TGdiSelection font(dc, Font());
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  }
  ReleaseDC(window_, dc);
  RECT bounds{};
  GetClientRect(window_, &bounds);
  // The window only grows: 120 pixels of text in a 100-pixel client widens it to 120, and a
  // shorter text leaves it alone.
  if (extent.cx <= bounds.right && extent.cy <= bounds.bottom) return;
  SetWindowPos(window_, nullptr, 0, 0, std::max<int>(extent.cx, bounds.right), std::max<int>(extent.cy, bounds.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH Win32LabelView::ControlColor(HDC dc) {
  SetTextColor(dc, ColorRefOf(SpecFont().Color));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}

void Win32GroupBoxView::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  TGdiSelection font(dc, Font());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  // Runs the top edge through the middle of the caption line: a text height of 16 puts it at 7.
  frame.top += metrics.tmHeight / 2 - 1;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (!IsWindowEnabled(window_))
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  else
    SetTextColor(dc, ColorRefOf(SpecFont().Color));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // Opaque text wipes out the frame line behind the caption, so the caption must come after
  // DrawEdge.
  SetBkMode(dc, OPAQUE);
  const std::wstring caption = Utf8ToWide(row_.Caption);
  const int left = Scale()(8);
  TextOutW(dc, left, 0, caption.c_str(), static_cast<int>(caption.size()));
}

}  // namespace zorvel
