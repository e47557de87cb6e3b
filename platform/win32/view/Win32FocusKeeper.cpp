/*
 * Remembers which child had the focus when the window is disabled or deactivated, and gives it
 * back on WM_SETFOCUS. Only WM_SETFOCUS is reported as answered; the other messages go on to their
 * usual handling.
 */
#include "platform/win32/view/Win32FocusKeeper.h"

namespace zorvel {

bool Win32FocusKeeper::Message(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_CANCELMODE:  // the window is being disabled for a modal dialog: the focus goes next
    case WM_ACTIVATE:
      if (message == WM_CANCELMODE || LOWORD(wParam) == WA_INACTIVE) Remember();
      return false;
    case WM_SETFOCUS:
      Restore();
      return true;
    default:
      return false;
  }
}

void Win32FocusKeeper::Remember() {
  HWND focus = GetFocus();
  // When the focus has already left the window, the control remembered earlier is kept.
  if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
}

void Win32FocusKeeper::Restore() {
  HWND target = focus_;
  // The control may have been destroyed, hidden or disabled meanwhile; the first tab stop then
  // takes its place.
  if (target == nullptr || !IsWindow(target) || !IsChild(window_, target) || !IsWindowEnabled(target) ||
      !IsWindowVisible(target)) {
    target = GetNextDlgTabItem(window_, nullptr, FALSE);
  }
  if (target != nullptr) SetFocus(target);
}

}  // namespace zorvel
