#pragma once
#include <functional>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32TaskbarButton.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "ui/WindowHost.h"

namespace zorvel {

// What the main window hands to the form. An event left empty keeps the system's
// default: a close then destroys the window and ends the message loop.
struct TMainWindowEvents {
  std::function<void()> Close;      // close box, Alt+F4, the system menu's close
  std::function<void()> About;      // menu item "О программе" (N1)
  std::function<void()> CanResize;  // the window's size is about to be set
  // A message of one of the controls (a notification, a colour or cursor request): true
  // when it was answered with the result.
  std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> ChildMessage;
  std::function<void(int)> DpiChanged;  // the window moved to a monitor of another resolution
};

// The main window's frame: caption, menu, fixed border and a client area of the size the
// form is designed for, scaled to the monitor's resolution. It is the form's window host: shown, hidden, and the
// message loop ended through it.
class Win32MainWindow : public IWindowHost {
 public:
  static constexpr int kClientWidth = 752;
  static constexpr int kClientHeight = 597;

  // `showCommand` is how the first showing shows the window: the start-up info's, so a
  // program started minimised waits minimised on the task bar.
  explicit Win32MainWindow(HINSTANCE instance, int showCommand = SW_SHOWNORMAL);
  ~Win32MainWindow() override;
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  HWND Handle() const { return window_; }
  int Dpi() const { return dpi_; }
  void SetEvents(TMainWindowEvents events) { events_ = std::move(events); }
  // The first showing centres the window on the screen.
  void Show(int showCommand);

  void Show() override { Show(showCommand_); }
  void Hide() override;
  void Terminate() override;

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void FitClientArea();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void RestoredFromTaskbar();
  void CentreOnScreen();

  Win32TaskbarButton taskbar_;
  HWND window_ = nullptr;
  int showCommand_;
  bool waitingForRestore_ = false;
  int dpi_ = kDesignDpi;
  bool shown_ = false;
  TMainWindowEvents events_;
};

}  // namespace zorvel
