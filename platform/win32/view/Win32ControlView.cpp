#include "platform/win32/view/Win32ControlView.h"

#include "base/Error.h"

namespace zorvel {

TFont Win32ControlView::SpecFont() const { return EffectiveFont(MainFormTable(), row_); }

HWND Win32ControlView::CreateNative(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                                    const TDpiScale& scale, DWORD exStyle) {
  const TPlace place = scale.Place(row_.Place);
  window_ =
      CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.Left,
                      place.Top, place.Width, place.Height, parent, nullptr, context_.Instance, nullptr);
  if (window_ == nullptr) throw TError("Error creating window");
  ApplyFont(window_, scale);
  if (!row_.Enabled) EnableWindow(window_, FALSE);
  return window_;
}

// The new font is set on the window before the move releases the old one, so the window is not
// left with a deleted handle.
void Win32ControlView::ApplyFont(HWND window, const TDpiScale& scale) {
  auto font = std::make_unique<TGdiFont>(scale.Font(SpecFont()));
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font->Handle()), TRUE);
  font_ = std::move(font);
}

void Win32ControlView::Layout(const TDpiScale& scale) {
  const TPlace place = scale.Place(row_.Place);
  MoveWindow(window_, place.Left, place.Top, place.Width, place.Height, TRUE);
  ApplyFont(window_, scale);
}

namespace {

bool Overlap(const TPlace& a, const TPlace& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

}  // namespace

void StackOverlaps(const std::vector<std::unique_ptr<Win32ControlView>>& views) {
  for (size_t i = views.size(); i-- > 0;) {
    const TControlSpec& row = views[i]->Row();
    for (size_t j = i + 1; j < views.size(); ++j) {
      const TControlSpec& later = views[j]->Row();
      if (later.Parent == row.Parent && Overlap(later.Place, row.Place)) {
        SetWindowPos(views[i]->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        break;
      }
    }
  }
}

bool RouteChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                       const std::function<Win32ControlView*(HWND)>& viewOf, const std::set<HWND>& handCursor) {
  result = 0;
  switch (message) {
    case WM_COMMAND: {
      Win32ControlView* view = viewOf(reinterpret_cast<HWND>(lParam));
      return view != nullptr && view->Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    }
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      Win32ControlView* view = viewOf(header.hwndFrom);
      return view != nullptr && view->Notify(header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
      Win32ControlView* view = viewOf(reinterpret_cast<HWND>(lParam));
      HBRUSH brush = view != nullptr ? view->ControlColor(reinterpret_cast<HDC>(wParam)) : nullptr;
      result = reinterpret_cast<LRESULT>(brush);
      return brush != nullptr;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT || !handCursor.contains(reinterpret_cast<HWND>(wParam))) return false;
      SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
      result = TRUE;
      return true;
    default:
      return false;
  }
}

}  // namespace zorvel
