#include <objbase.h>

#include "app/Program.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32MainWindow.h"

namespace zorvel {
namespace {

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// The form is laid out in pixels; without this the system scales the whole window and
// reports a scaled-down screen, and the wallpaper would come out at the wrong size.
void DeclareDpiAware() { SetProcessDPIAware(); }

}  // namespace

int RunProgram(int, char**) {
  DeclareDpiAware();
  // The shell's Active Desktop object is used on this thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int exitCode = 0;
  {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const int showCommand = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
    Win32MainWindow window(GetModuleHandleW(nullptr));
    window.Show(showCommand);
    exitCode = RunMessageLoop();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}

}  // namespace zorvel
