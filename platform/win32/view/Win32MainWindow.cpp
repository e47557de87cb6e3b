#include "platform/win32/view/Win32MainWindow.h"

#include <utility>

#include "base/Error.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32FormClass.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED, newer than some headers
// Fixed single border: no sizing frame and no maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

Win32MainWindow::Win32MainWindow(HINSTANCE instance, int showCommand, const TFormSpec& table)
    : table_(table), menuBar_(table), taskbar_(instance), showCommand_(showCommand) {
  RegisterFormClass(instance, &ObjectWindowProc<Win32MainWindow>, kWindowClass);
  RECT frame{0, 0, table.ClientWidth, table.ClientHeight};
  AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
  window_ = CreateWindowExW(0, kWindowClass, Utf8ToWide(table.Caption).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            frame.right - frame.left, frame.bottom - frame.top, taskbar_.Handle(), menuBar_.Handle(),
                            instance, this);
  if (window_ == nullptr) {
    DestroyMenu(menuBar_.Handle());
    throw TError("Error creating window");
  }
  taskbar_.Attach(window_, [this] { RestoredFromTaskbar(); });
  dpi_ = WindowDpi(window_);
  FitClientArea();
}

Win32MainWindow::~Win32MainWindow() { Destroy(); }

// The window procedure lets go of the handle with the last message.
void Win32MainWindow::Destroy() {
  if (window_ != nullptr) DestroyWindow(window_);
}

namespace {

bool IsMinimised(int showCommand) {
  return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE ||
         showCommand == SW_FORCEMINIMIZE;
}

}  // namespace

// Started minimised, only the task-bar button shows; the window waits for its restore.
void Win32MainWindow::Show(int showCommand) {
  if (!shown_ && BeforeFirstShow) BeforeFirstShow();
  if (!shown_) CentreOnScreen();
  shown_ = true;
  const bool minimised = IsMinimised(showCommand);
  taskbar_.Show(minimised);
  waitingForRestore_ = minimised;
  if (!minimised) ShowWindow(window_, showCommand);
}

// Restored from the task bar: the owned window comes back with its button, and its
// bounds are set again, as the form expects of a restore.
void Win32MainWindow::RestoredFromTaskbar() {
  if (waitingForRestore_) ShowWindow(window_, SW_SHOWNORMAL);
  waitingForRestore_ = false;
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  SetWindowPos(window_, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOMOVE | SWP_NOZORDER);
  if (IsWindowVisible(window_)) SetForegroundWindow(window_);
}

void Win32MainWindow::Hide() {
  ShowWindow(window_, SW_HIDE);
  taskbar_.Hide();
}

// The window itself stays until its owner destroys it: the loop ends first, so no
// message reaches a half-destroyed form.
void Win32MainWindow::Terminate() { PostQuitMessage(0); }

// The menu bar's height depends on the theme and may wrap, so the frame guessed from
// AdjustWindowRectEx is corrected by the client area the window really got.
void Win32MainWindow::FitClientArea() {
  RECT client{};
  GetClientRect(window_, &client);
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  const TDpiScale scale{dpi_};
  const int width = bounds.right - bounds.left + scale(table_.ClientWidth) - client.right;
  const int height = bounds.bottom - bounds.top + scale(table_.ClientHeight) - client.bottom;
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system suggests where the window goes on the new monitor; the controls are laid
// out again for the resolution and the client area keeps the form's size there.
void Win32MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (events_.DpiChanged) events_.DpiChanged(dpi);
  FitClientArea();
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
  const std::string name = menuBar_.NameOf(id);
  if (!name.empty() && events_.Menu) events_.Menu(name);
}

// The system sends no command for a greyed item. Pressed with the mouse, it is chosen:
// the menu closes at once (it would otherwise stay highlighted, waiting) and the form
// hears of it and can say why it is greyed.
void Win32MainWindow::OnMenuSelect(int id, UINT flags, HMENU menu) {
  if (menu == nullptr && flags == 0xFFFF) return;  // the menu closing
  // Not every system marks the mouse's selections; the pressed button tells it too.
  const bool byMouse = (flags & MF_MOUSESELECT) || GetKeyState(VK_LBUTTON) < 0;
  const bool greyed = byMouse && !(flags & MF_POPUP) && menuBar_.IsGrayed(id);
  greyedByMouse_ = greyed ? id : 0;
  if (greyed) EndMenu();
}

LRESULT Win32MainWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (events_.ChildMessage && events_.ChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case kDpiChangedMessage:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_COMMAND:
      // A menu's command comes from no control.
      if (lParam == 0) OnCommand(LOWORD(wParam));
      return 0;
    case WM_MENUSELECT:
      OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      break;
    case WM_EXITMENULOOP:
      if (const int chosen = std::exchange(greyedByMouse_, 0)) OnCommand(chosen);
      break;
    case WM_SYSCOMMAND:
      // Minimised through its button, which hides it along with its owner.
      if ((wParam & 0xFFF0) != SC_MINIMIZE) break;
      taskbar_.Minimise();
      return 0;
    case WM_CLOSE:
      if (!events_.Close) break;
      events_.Close();
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Whenever the bounds are about to be set with a size, as when the window is
      // restored from the task bar; the form never refuses them.
      if (events_.CanResize && !(reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE)) events_.CanResize();
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvel
