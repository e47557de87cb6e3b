#pragma once
#include <functional>

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The program's button on the task bar, captioned with the application title "Зорвель"
// rather than the main window's long caption: a window of no size that owns the main
// window (an owned window gets no button of its own). Minimising the main window
// minimises this one, which hides the main window with it; restoring it from the task
// bar brings the main window back.
class Win32TaskbarButton {
 public:
  explicit Win32TaskbarButton(HINSTANCE instance);
  ~Win32TaskbarButton();
  Win32TaskbarButton(const Win32TaskbarButton&) = delete;
  Win32TaskbarButton& operator=(const Win32TaskbarButton&) = delete;

  HWND Handle() const { return window_; }
  // The main window it stands for, and what restoring it from the task bar does.
  void Attach(HWND main, std::function<void()> restored) {
    main_ = main;
    restored_ = std::move(restored);
  }
  void Show(bool minimised);
  void Minimise();
  void Hide();

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  HWND main_ = nullptr;
  std::function<void()> restored_;
};

}  // namespace zorvel
