#pragma once
#include <functional>
#include <string>

#include "app/Lifecycle.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "ui/Form1.h"

namespace zorvel {

// The pieces of the main window's run that speak to the system: its message loop, the
// common controls, how it was asked to be shown, and its end.

// Through the dialog manager, as a form's loop is: Tab, Shift+Tab and the arrow keys
// move between the main window's controls.
void RunMessageLoop(HWND mainWindow);

// The number fields' arrows and the hints are common controls.
void InitCommonControls();

// How whoever started us asked the window to be shown (a shortcut set to "minimised").
int StartupShowCommand();

// A form handler as the message loop runs it; once the program has been told to end, the
// window's late messages reach the form no more.
std::function<void()> FormEvent(TProgramLifecycle& lifecycle, std::function<void()> handler);

// A menu item chosen; a greyed item is only chosen to learn why it is greyed.
void MenuItemClick(TForm1& form, IMessageBox& errors, const std::string& item);

// Destroys the main window when it goes out of scope. Made after the form, its views and
// the services, it goes before them: the window's last messages (its controls'
// WM_DESTROY, the focus leaving) reach their objects while they are still alive.
class TMainWindowTeardown {
 public:
  explicit TMainWindowTeardown(Win32MainWindow& window) : window_(window) {}
  ~TMainWindowTeardown() { window_.Destroy(); }
  TMainWindowTeardown(const TMainWindowTeardown&) = delete;
  TMainWindowTeardown& operator=(const TMainWindowTeardown&) = delete;

 private:
  Win32MainWindow& window_;
};

}  // namespace zorvel
