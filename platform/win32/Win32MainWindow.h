#pragma once
#include "platform/win32/Win32Api.h"

namespace zorvel {

// The main window's frame: caption, menu, fixed border and a client area of the size the
// form is designed for. The controls and the form's handlers are hung on it later.
class Win32MainWindow {
 public:
  static constexpr int kClientWidth = 752;
  static constexpr int kClientHeight = 597;

  explicit Win32MainWindow(HINSTANCE instance);
  ~Win32MainWindow();
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  HWND Handle() const { return window_; }
  // The first showing centres the window on the screen.
  void Show(int showCommand);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void FitClientArea();
  void CentreOnScreen();

  HWND window_ = nullptr;
  bool shown_ = false;
};

}  // namespace zorvel
