#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The list view that shows the desktop's icons (Progman > SHELLDLL_DefView >
// SysListView32), or null. Looked up once at start: a shell started later is not seen.
HWND FindDesktopListView();

}  // namespace zorvel
