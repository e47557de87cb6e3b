#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The window that modal boxes and dialogs belong to: the main window once it exists.
// Shared by reference, so services made before the window learn of it when it comes.
struct TOwnerWindow {
  HWND Handle = nullptr;
  // The owner for a box about to open: none while the window is hidden, because a box
  // owned by a hidden window gets no task-bar button and may be lost behind others.
  HWND ForModal() const { return Handle != nullptr && IsWindowVisible(Handle) ? Handle : nullptr; }
};

}  // namespace zorvel
