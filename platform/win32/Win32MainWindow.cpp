/*
 * Creates one fixed-size top-level window and routes its messages to the C++ object that owns it.
 * The constructor registers the class, creates the window and corrects its size; Show centres it
 * the first time. WindowProc stores the object's pointer in the window at WM_NCCREATE and passes
 * later messages to HandleMessage, which posts the quit message at WM_DESTROY and drops the handle
 * at WM_NCDESTROY. The destructor relies on that null handle to leave alone a window that is
 * already gone.
 */
#include "platform/win32/Win32MainWindow.h"

#include "platform/win32/Win32Strings.h"
#include "render/Error.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr char kCaption[] = "Зорвель (с изменениями от 21.12.2007)";
constexpr char kAboutItem[] = "О программе";
constexpr int kAboutCommand = 1;
// Fixed single border: no sizing frame and no maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // The class takes a system colour index in place of a brush when one is added to it, which keeps
  // index 0 distinct from a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);  // a second window in the same run finds it registered
}

HMENU CreateMainMenu() {
  HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, kAboutCommand, Utf8ToWide(kAboutItem).c_str());
  return menu;
}

}  // namespace

Win32MainWindow::Win32MainWindow(HINSTANCE instance) {
  RegisterWindowClass(instance, &Win32MainWindow::WindowProc);
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // TRUE makes room for a single-line menu. The rectangle grows outwards from 0,0, so left and top
  // go negative and the size must be taken as right - left and bottom - top.
  AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
  window_ =
      CreateWindowExW(0, kWindowClass, Utf8ToWide(kCaption).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, CreateMainMenu(), instance, this);
  if (window_ == nullptr) throw TError("Error creating window");
  FitClientArea();
}

Win32MainWindow::~Win32MainWindow() {
  // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so HandleMessage still runs
  // on this object here.
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32MainWindow::Show(int showCommand) {
  if (!shown_) CentreOnScreen();
  shown_ = true;
  ShowWindow(window_, showCommand);
}

// The menu bar's height depends on the theme and may wrap, so the frame guessed from
// AdjustWindowRectEx is corrected by the client area the window really got.
void Win32MainWindow::FitClientArea() {
  RECT client{};
  GetClientRect(window_, &client);
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  // A client rectangle starts at 0,0, so right and bottom are its size. If the client came out 577
  // high in a window of 646, the new height is 646 + 597 - 577 = 666.
  const int width = bounds.right - bounds.left + kClientWidth - client.right;
  const int height = bounds.bottom - bounds.top + kClientHeight - client.bottom;
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MainWindow::CentreOnScreen() {
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MainWindow::OnCommand(int id) {
  if (id == kAboutCommand) {
    // The about window arrives with the rest of the form.
  }
}

LRESULT Win32MainWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      // The window is gone; this object must neither use nor destroy it again.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Windows can send messages before WM_NCCREATE, such as WM_GETMINMAXINFO; they find no stored
  // pointer and get the default handling below.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->HandleMessage(window, message, wParam, lParam);
}

}  // namespace zorvel
