#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// Gives the keyboard focus back to the control that had it when the window comes back:
// after a modal dialog, a minimise or a switch to another program the system would
// otherwise leave it on the bare window. The first time, the first control of the tab
// order takes it.
class Win32FocusKeeper {
 public:
  explicit Win32FocusKeeper(HWND window) : window_(window) {}

  // Fed every message of the window; true when it was answered (with result 0).
  bool Message(UINT message, WPARAM wParam);

 private:
  void Remember();
  void Restore();

  HWND window_;
  HWND focus_ = nullptr;
};

}  // namespace zorvel
