#include "app/InstallBinding.h"
#include "app/Lifecycle.h"
#include "app/Program.h"
#include "platform/win32/Win32CommandModes.h"
#include "platform/win32/desktop/Win32DesktopListView.h"
#include "platform/win32/desktop/Win32DesktopServices.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Clock.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32CommandLine.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32DateFormat.h"
#include "platform/win32/system/Win32FileAccess.h"
#include "platform/win32/system/Win32LocaleNames.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32AboutWindow.h"
#include "platform/win32/view/Win32ColorDialog.h"
#include "platform/win32/view/Win32DialogKeys.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32FontDialog.h"
#include "platform/win32/view/Win32FormView.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "platform/win32/view/Win32MessageBox.h"
#include "platform/win32/view/Win32OpenPictureDialog.h"
#include "platform/win32/view/Win32ScreenAccess.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

// After the system's own header, which it needs.
#include <commctrl.h>

namespace zorvel {
namespace {

// Through the dialog manager, as a form's loop is: Tab, Shift+Tab and the arrow keys
// move between the main window's controls.
void RunMessageLoop(HWND mainWindow) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleDialogMessage(mainWindow, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The number fields' arrows and the hints are common controls.
void InitCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
}

// How whoever started us asked the window to be shown (a shortcut set to "minimised").
int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
}

// A form handler as the message loop runs it; once the program has been told to end, the
// window's late messages reach the form no more.
std::function<void()> FormEvent(TProgramLifecycle& lifecycle, std::function<void()> handler) {
  return [&lifecycle, handler = std::move(handler)] {
    if (!lifecycle.Terminated()) lifecycle.RunHandler(handler);
  };
}

// A greyed item is only chosen to learn why it is greyed.
void MenuItemClick(TForm1& form, IMessageBox& errors, const std::string& item) {
  if (item == "N1") form.N1Click();
  if (item != form.N2.Name()) return;
  if (form.N2.Enabled()) {
    form.N2Click();
  } else if (!form.N2.Hint().empty()) {
    ShowErrorBox(errors, Utf8ToSystem(form.N2.Hint()));
  }
}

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

void RunMainWindow(HWND desktopListView) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  Win32MainWindow window(instance, StartupShowCommand());
  TOwnerWindow owner{window.Handle()};

  Win32GraphicsPlatform graphics;
  Win32DesktopServices desktop(desktopListView);
  Win32LocaleNames names;
  Win32PictureLoader pictures;
  TInstallContext installContext{graphics, desktop, names};

  Win32ColorDialog colorDialog(owner);
  Win32FontDialog fontDialog(owner);
  Win32OpenPictureDialog pictureDialog(owner, &pictures);
  Win32ScreenAccess screen;
  Win32FileAccess files;
  Win32DateFormat dates;
  Win32Clock clock;
  Win32MessageBox errors(owner);
  TProgramLifecycle lifecycle(window, errors);
  TForm2 form2;
  Win32AboutWindow about(instance, owner, form2);

  Win32DailySchedule schedule;
  TForm1 form(TForm1Services{colorDialog, fontDialog, pictureDialog, pictures, screen, desktop, files, dates, clock,
                             errors, lifecycle, about, schedule, BindInstallCommand(installContext)});
  TViewContext viewContext{instance, [&lifecycle](const std::function<void()>& handler) {
                             if (!lifecycle.Terminated()) lifecycle.RunHandler(handler);
                           }};
  Win32FormView view(window.Handle(), form, viewContext);
  const TMainWindowTeardown teardown(window);
  view.Build(window.Dpi());
  window.BindMenuItem(form.N2);
  // The scheduler is asked only by a window that shows: an unattended install ends first.
  window.BeforeFirstShow = FormEvent(lifecycle, [&form] { form.ReadDailyRefreshState(); });
  window.SetEvents({FormEvent(lifecycle, [&form] { form.Close(); }),
                    [&lifecycle, &form, &errors](const std::string& item) {
                      FormEvent(lifecycle, [&, item] { MenuItemClick(form, errors, item); })();
                    },
                    FormEvent(lifecycle, [&form] { form.FormCanResize(); }),
                    [&view](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                      return view.ChildMessage(message, wParam, lParam, result);
                    },
                    [&view](int dpi) { view.Layout(dpi); }});

  lifecycle.CreateMainForm(form);
  about.Create();
  lifecycle.ShowMainForm(form);
  if (!lifecycle.Terminated()) RunMessageLoop(window.Handle());
}

}  // namespace

int RunProgram(int, char**) {
  if (const std::optional<int> status = RunWithoutWindow(ProgramArguments())) return *status;
  // Before anything else: a shell that starts later is not seen during this run.
  const HWND desktopListView = FindDesktopListView();
  // The form is laid out in pixels; without this the system scales the whole window and
  // reports a scaled-down screen, and the wallpaper would come out at the wrong size.
  DeclareDpiAwareness();
  InitCommonControls();
  // The shell's Active Desktop object is used on this thread.
  TComApartment com;
  try {
    RunMainWindow(desktopListView);
  } catch (const std::exception& error) {
    // Only the building of the windows and services can fail here; the form's handlers
    // report their own errors.
    TOwnerWindow none;
    Win32MessageBox box(none);
    ShowErrorBox(box, error);
    return 1;
  }
  return 0;
}

}  // namespace zorvel
