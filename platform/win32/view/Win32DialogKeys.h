#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The keyboard of a window of controls, for its message loop: Enter and Esc as the
// windows' key rule has them (ui/dialogs/DialogKeys.h), then the system's dialog manager for
// Tab, Shift+Tab and the arrow keys of a radio group. True when the message was dealt
// with; otherwise the loop translates and dispatches it as usual.
bool HandleDialogMessage(HWND window, MSG& message);

}  // namespace zorvel
