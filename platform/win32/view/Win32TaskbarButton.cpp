/*
 * Keeps a zero-size window and passes its restore, close and activation messages on to the main
 * window. ObjectWindowProc stores the handle in window_ while CreateWindowExW is still running,
 * which the constructor's check relies on. Until Attach has been called, these messages get only
 * the default handling.
 */
#include "platform/win32/view/Win32TaskbarButton.h"

#include "base/Error.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "ui/ApplicationTitle.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);
}

}  // namespace

Win32TaskbarButton::Win32TaskbarButton(HINSTANCE instance) {
  RegisterWindowClass(instance, &ObjectWindowProc<Win32TaskbarButton>);
  // Of no size, in the middle of the screen, where a minimise animation starts sensibly.
  CreateWindowExW(0, kWindowClass, Utf8ToWide(kApplicationTitle).c_str(), kStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                  GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, this);
  if (window_ == nullptr) throw TError("Error creating window");
}

Win32TaskbarButton::~Win32TaskbarButton() {
  // Null when the window has already gone, because ObjectWindowProc clears window_ on
  // WM_NCDESTROY.
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32TaskbarButton::Show(bool minimised) {
  ShowWindow(window_, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
}

void Win32TaskbarButton::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

void Win32TaskbarButton::Hide() { ShowWindow(window_, SW_HIDE); }

LRESULT Win32TaskbarButton::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so 0xF122 must be masked to match
      // SC_RESTORE, 0xF120.
      if ((wParam & 0xFFF0) == SC_RESTORE) {
        // The default handling comes first, so the callback runs after this window has been
        // restored.
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        if (restored_) restored_();
        return result;
      }
      if ((wParam & 0xFFF0) == SC_CLOSE && main_ != nullptr) {
        // Returning 0 keeps the default handling from closing this window; only the main window is
        // asked to close.
        PostMessageW(main_, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    // With the main window hidden, or this one minimised, activation is left to the default
    // handling.
    case WM_ACTIVATE:
      // The button itself takes no input: the main window does.
      if (LOWORD(wParam) != WA_INACTIVE && main_ != nullptr && IsWindowVisible(main_) && !IsIconic(window)) {
        SetActiveWindow(main_);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvel
