#include "platform/win32/Win32WindowLoop.h"

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32DialogKeys.h"

// After the system's own header, which it needs.
#include <commctrl.h>

namespace zorvel {

void RunMessageLoop(HWND mainWindow) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleDialogMessage(mainWindow, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void InitCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES;
  InitCommonControlsEx(&controls);
}

int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
}

std::function<void()> FormEvent(TProgramLifecycle& lifecycle, std::function<void()> handler) {
  return [&lifecycle, handler = std::move(handler)] {
    if (!lifecycle.Terminated()) lifecycle.RunHandler(handler);
  };
}

void MenuItemClick(TForm1& form, IMessageBox& errors, const std::string& item) {
  if (item == "N1") form.N1Click();
  if (item == "N3") form.N3Click();
  if (item == "N4") form.N4Click();
  if (item != form.N2.Name()) return;
  if (form.N2.Enabled()) {
    form.N2Click();
  } else if (!form.N2.Hint().empty()) {
    ShowErrorBox(errors, Utf8ToSystem(form.N2.Hint()));
  }
}

}  // namespace zorvel
