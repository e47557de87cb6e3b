#include "platform/win32/desktop/Win32DesktopListView.h"

namespace zorvel {

HWND FindDesktopListView() {
  // No step checks the one before: a null parent makes FindWindowEx search the
  // top-level windows, which is where the next step then looks.
  HWND window = FindWindowExA(GetDesktopWindow(), nullptr, "Progman", nullptr);
  window = FindWindowExA(window, nullptr, "SHELLDLL_DefView", nullptr);
  window = FindWindowExA(window, nullptr, "SysListView32", nullptr);
  return window;
}

}  // namespace zorvel
