#pragma once
#include <functional>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32MenuBar.h"
#include "platform/win32/view/Win32TaskbarButton.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "ui/WindowHost.h"
#include "ui/table/ControlTable.h"

namespace zorvel {

// What the main window hands to the form. An event left empty keeps the system's
// default: a close then destroys the window and ends the message loop.
struct TMainWindowEvents {
  std::function<void()> Close;  // close box, Alt+F4, the system menu's close
  // An item of the menu bar chosen, by its name in the table ("N1" "О программе"); a
  // greyed item too, when the mouse chose it, so that the user can be told why.
  std::function<void(const std::string&)> Menu;
  std::function<void()> CanResize;  // the window's size is about to be set
  // A message of one of the controls (a notification, a colour or cursor request): true
  // when it was answered with the result.
  std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> ChildMessage;
  std::function<void(int)> DpiChanged;  // the window moved to a monitor of another resolution
};

// The main window's frame as its table gives it: caption, menu bar, fixed border and a
// client area of the size the form is designed for, scaled to the monitor's resolution.
// It is the form's window host: shown, hidden, and the message loop ended through it.
class Win32MainWindow : public IWindowHost {
 public:
  // `showCommand` is how the first showing shows the window: the start-up info's, so a
  // program started minimised waits minimised on the task bar.
  explicit Win32MainWindow(HINSTANCE instance, int showCommand = SW_SHOWNORMAL,
                           const TFormSpec& table = MainFormTable());
  ~Win32MainWindow() override;
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  HWND Handle() const { return window_; }
  // Destroys the window with its controls and owned windows now, while whatever its
  // events and its controls' views reach is still there; the destructor is too late for
  // an owner that made those after the window.
  void Destroy();
  int Dpi() const { return dpi_; }
  void SetEvents(TMainWindowEvents events) { events_ = std::move(events); }
  // The menu item follows its control from now on.
  void BindMenuItem(TMenuItem& item) { menuBar_.Bind(window_, item); }
  // Runs once, just before the window is first shown.
  std::function<void()> BeforeFirstShow;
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
  void OnMenuSelect(int id, UINT flags, HMENU menu);
  void FitClientArea();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void RestoredFromTaskbar();
  void CentreOnScreen();

  const TFormSpec& table_;
  Win32MenuBar menuBar_;
  Win32TaskbarButton taskbar_;
  HWND window_ = nullptr;
  int showCommand_;
  bool waitingForRestore_ = false;
  int dpi_ = kDesignDpi;
  bool shown_ = false;
  int greyedByMouse_ = 0;  // the greyed menu item the mouse is on, 0 for none
  TMainWindowEvents events_;
};

}  // namespace zorvel
