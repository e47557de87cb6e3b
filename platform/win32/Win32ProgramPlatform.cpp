#include "platform/win32/Win32ProgramPlatform.h"

#include <ctime>
#include <exception>

#include "app/InstallBinding.h"
#include "app/Lifecycle.h"
#include "app/PreviewController.h"
#include "platform/win32/Win32PreviewRendering.h"
#include "platform/win32/Win32WindowLoop.h"
#include "platform/win32/desktop/Win32DesktopListView.h"
#include "platform/win32/desktop/Win32DesktopServices.h"
#include "platform/win32/desktop/Win32WallpaperFile.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32CalendarFetcher.h"
#include "platform/win32/system/Win32Clock.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32CommandLine.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32DateFormat.h"
#include "platform/win32/system/Win32FileAccess.h"
#include "platform/win32/system/Win32LocalOffset.h"
#include "platform/win32/system/Win32LocaleNames.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32AboutWindow.h"
#include "platform/win32/view/Win32CalendarsWindow.h"
#include "platform/win32/view/Win32ColorDialog.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32FontDialog.h"
#include "platform/win32/view/Win32FormView.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "platform/win32/view/Win32MessageBox.h"
#include "platform/win32/view/Win32OpenPictureDialog.h"
#include "platform/win32/view/Win32PreviewWindow.h"
#include "platform/win32/view/Win32ScreenAccess.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

namespace zorvel {
namespace {

// What the window and the refresh both draw on, with the one install they share.
struct TWin32Services {
  explicit TWin32Services(HWND desktopListView) : Desktop(desktopListView) {}

  Win32GraphicsPlatform Graphics;
  Win32DesktopServices Desktop;
  Win32LocaleNames Names;
  Win32PictureLoader Pictures;
  TInstallContext InstallContext{Graphics, Desktop, Names};
  Win32ScreenAccess Screen;
  Win32FileAccess Files;
  Win32DateFormat Dates;
  Win32Clock Clock;
  Win32CalendarFetcher Fetcher;
  TCalendarServices Calendars{Files,
                              Fetcher,
                              [] { return PrivateWallpaperFolder(); },
                              Win32LocalOffset,
                              [] { return static_cast<long long>(std::time(nullptr)); },
                              &Dates,
                              Utf8ToSystem};
  // The preview reads the kept copies where they are, and makes no folder for them.
  TCalendarServices PreviewCalendars = WithKeptFolder(Calendars, [] { return PrivateWallpaperFolderPath(); });

  TInstallRunner Install() { return BindInstallCommand(InstallContext, Calendars); }
};

void RunMainWindow(HWND desktopListView) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  Win32MainWindow window(instance, StartupShowCommand());
  TOwnerWindow owner{window.Handle()};

  TWin32Services s(desktopListView);
  Win32ColorDialog colorDialog(owner);
  Win32FontDialog fontDialog(owner);
  Win32OpenPictureDialog pictureDialog(owner, &s.Pictures);
  Win32MessageBox errors(owner);
  TProgramLifecycle lifecycle(window, errors);
  TForm2 form2;
  Win32AboutWindow about(instance, owner, form2);
  // The dialog shows what the form's last install found: the form is made after it.
  const TForm1* shownForm = nullptr;
  Win32CalendarsWindow calendars(
      instance, owner,
      [&shownForm](const TCalendarSource& source) {
        return shownForm ? shownForm->SourceStateOf(source) : TSourceState{};
      },
      s.Screen);

  Win32DailySchedule schedule;
  Win32PreviewWindow preview(instance, owner);
  // The worker wakes the window from its thread: it ends before the window object goes.
  TWin32PreviewRendering previewRendering(s.PreviewCalendars, [&preview] { preview.Wake(); });
  TForm1Services formServices{colorDialog, fontDialog, pictureDialog, s.Pictures,  s.Screen,  s.Desktop,
                              s.Files,     s.Dates,    s.Clock,       errors,      lifecycle, about,
                              calendars,   schedule,   s.Install(),   Utf8ToSystem};
  formServices.Preview = &preview;
  TForm1 form(std::move(formServices));
  shownForm = &form;
  TPreviewController previewController(form, s.Desktop, previewRendering.Worker);
  preview.Attach(previewController);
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

class Win32RefreshRun : public IRefreshRun {
 public:
  explicit Win32RefreshRun(HWND desktopListView) : services_(desktopListView) {}

  TRefreshServices Services() override {
    TWin32Services& s = services_;
    return {s.Pictures, s.Screen, s.Desktop, s.Files, s.Dates, s.Clock, s.Install()};
  }

 private:
  TComApartment com_;  // the shell's Active Desktop object is used on this thread
  TWin32Services services_;
};

class Win32AllDailyRefreshes : public IAllDailyRefreshes {
 public:
  std::string Unavailable() override { return schedule_.Unavailable(); }
  void UnregisterAll() override { schedule_.UnregisterAll(); }

 private:
  TComApartment com_;
  Win32DailySchedule schedule_;
};

}  // namespace

bool Win32Console::WriteOutput(const std::string& text) {
  WriteStandardOutput(text);
  return true;
}

void Win32Console::WriteError(const std::string& text) { WriteStandardError(text); }

std::string Win32Console::Utf8Of(const std::string& systemText) { return SystemToUtf8(systemText); }

int Win32ProgramPlatform::RunWindow() {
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

std::unique_ptr<IRefreshRun> Win32ProgramPlatform::RefreshRun() {
  // Nobody watches a refresh: the system's own boxes (a drive with no disk) stay shut too.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // A refresh at log-on may come before the shell: then there is no icon view to tell.
  const HWND desktopListView = FindDesktopListView();
  DeclareDpiAwareness();
  return std::make_unique<Win32RefreshRun>(desktopListView);
}

std::unique_ptr<IAllDailyRefreshes> Win32ProgramPlatform::AllDailyRefreshes() {
  return std::make_unique<Win32AllDailyRefreshes>();
}

}  // namespace zorvel
