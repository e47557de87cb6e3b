#include "platform/win32/view/Win32PaintedView.h"

#include "base/Error.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"ZorvelControl";

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);  // already registered by the first view
}

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK;
}

bool IsButtonUp(UINT message) { return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP; }

}  // namespace

void Win32PaintedView::Create(HWND parent, const TDpiScale& scale) {
  RegisterWindowClass(context_.Instance, &Win32PaintedView::WindowProc);
  scale_ = scale;
  const TPlace place = scale.Place(row_.Place);
  window_ = CreateWindowExW(ExtraExStyle(), kWindowClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | ExtraStyle(), place.Left,
                            place.Top, place.Width, place.Height, parent, nullptr, context_.Instance, this);
  if (window_ == nullptr) throw TError("Error creating window");
  font_ = std::make_unique<TGdiFont>(scale.Font(CurrentFont()));
}

void Win32PaintedView::Layout(const TDpiScale& scale) {
  scale_ = scale;
  const TPlace place = scale.Place(row_.Place);
  MoveWindow(window_, place.Left, place.Top, place.Width, place.Height, TRUE);
  font_ = std::make_unique<TGdiFont>(scale.Font(CurrentFont()));
  Repaint();
}

void Win32PaintedView::Repaint() const {
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void Win32PaintedView::PaintBuffered() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  HDC buffer = CreateCompatibleDC(dc);
  // Made from dc, not buffer: a fresh memory context holds a one-pixel monochrome bitmap, and a
  // bitmap compatible with it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  {
    TGdiSelection selected(buffer, bitmap);
    Paint(buffer, client);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  }
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(window_, &paint);
}

LRESULT CALLBACK Win32PaintedView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32PaintedView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // Set here because messages arrive before CreateWindowExW returns, and their handling already
    // uses window_.
    self->window_ = window;
  }
  auto* self = reinterpret_cast<Win32PaintedView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT Win32PaintedView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = 0;
  if (KeyMessage(message, wParam, answer)) return answer;
  if (IsButtonDown(message)) {
    // A view that does not capture the mouse never becomes pressed, so its release is dropped
    // below and it gets no MouseUp.
    pressed_ = CapturesMouse();
    if (pressed_) SetCapture(window_);
    MouseDown();
    return 0;
  }
  if (IsButtonUp(message)) {
    if (!pressed_) return 0;
    pressed_ = false;
    RECT client{};
    GetClientRect(window_, &client);
    // With the capture held, the pointer may be left of or above the window: x = -5 arrives as
    // 65531, and the cast to short restores the sign.
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // The capture goes first: the release may open a modal dialog.
    releasing_ = true;
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns, so MouseLost(true) runs ahead of
    // MouseUp; pressed_ is already cleared, so that message does not count as a cancelled press.
    if (GetCapture() == window_) ReleaseCapture();
    releasing_ = false;
    MouseUp(PtInRect(&client, at) != FALSE);
    return 0;
  }
  switch (message) {
    case WM_MOUSEMOVE:
      MouseMove();
      return 0;
    case WM_CAPTURECHANGED:
      // Still pressed means the capture went without a release: the press is cancelled, and a
      // later button-up finds pressed_ false and makes no MouseUp.
      if (pressed_) {
        pressed_ = false;
        Repaint();
      }
      MouseLost(releasing_);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased, so Paint must cover the whole client area itself.
      return 1;
    case WM_PAINT:
      PaintBuffered();
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      // A native control inside one of ours talks to the form, not to us.
      return SendMessageW(GetAncestor(window_, GA_ROOT), message, wParam, lParam);
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace zorvel
