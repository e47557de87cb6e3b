#include "platform/linux/QtProgramPlatform.h"

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/InstallBinding.h"
#include "app/Lifecycle.h"
#include "base/Error.h"
#include "platform/linux/desktop/InstallLock.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/desktop/QtWallpaperFile.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/system/DisplayProbe.h"
#include "platform/linux/system/LinuxLocalOffset.h"
#include "platform/linux/system/QtCalendarFetcher.h"
#include "platform/linux/system/QtClock.h"
#include "platform/linux/system/QtDateFormat.h"
#include "platform/linux/system/QtDisplayCheck.h"
#include "platform/linux/system/QtFileAccess.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "platform/linux/system/QtSettingsOffDisk.h"
#include "platform/linux/system/SystemdDailySchedule.h"
#include "platform/linux/view/QtAboutWindow.h"
#include "platform/linux/view/QtCalendarsWindow.h"
#include "platform/linux/view/QtColorDialog.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtFontDialog.h"
#include "platform/linux/view/QtFormView.h"
#include "platform/linux/view/QtMainWindow.h"
#include "platform/linux/view/QtMessageBox.h"
#include "platform/linux/view/QtOpenCalendarDialog.h"
#include "platform/linux/view/QtOpenPictureDialog.h"
#include "platform/linux/view/QtPreviewWindow.h"
#include "platform/linux/view/QtScreenAccess.h"
#include "ui/ApplicationTitle.h"
#include "ui/Form1.h"
#include "ui/table/ControlPictures.h"

namespace zorvel {
namespace {

// What the window and the refresh both draw on, with the one install they share.
struct TQtServices {
  QtGraphicsPlatform Graphics;
  QtDesktopServices Desktop;
  QtLocaleNames Names;
  TInstallContext InstallContext{Graphics, Desktop, Names};
  QtPictureLoader Pictures;
  QtScreenAccess Screen;
  QtFileAccess Files;
  QtDateFormat Dates;
  QtClock Clock;
  QtCalendarFetcher Fetcher;
  TCalendarServices Calendars{Files,
                              Fetcher,
                              [] { return WallpaperFolder(); },
                              LinuxLocalOffset,
                              [] { return static_cast<long long>(std::time(nullptr)); },
                              &Dates,
                              {}};  // system text is UTF-8
  // The preview reads the kept copies where they are, and makes no folder for them.
  TCalendarServices PreviewCalendars = WithKeptFolder(Calendars, [] { return WallpaperFolderPath(); });

  TInstallRunner Install() { return OneInstallAtATime(BindInstallCommand(InstallContext, Calendars)); }
};

// The window's events reach the form as handlers the message loop runs: an error is
// reported and the loop goes on.
void ConnectWindow(QtMainWindow& window, TForm1& form, TProgramLifecycle& lifecycle, QtAboutWindow& about) {
  window.CloseRequested = [&] { lifecycle.RunHandler([&] { form.Close(); }); };
  window.Restored = [&] { lifecycle.RunHandler([&] { form.FormCanResize(); }); };
  if (QAction* about = window.MenuAction("N1")) {
    QObject::connect(about, &QAction::triggered, [&] { lifecycle.RunHandler([&] { form.N1Click(); }); });
  }
  window.BindCheckableItem(form.N2);
  if (QAction* daily = window.MenuAction("N2")) {
    QObject::connect(daily, &QAction::triggered, [&] { lifecycle.RunHandler([&] { form.N2Click(); }); });
  }
  if (QAction* calendars = window.MenuAction("N3")) {
    QObject::connect(calendars, &QAction::triggered, [&] { lifecycle.RunHandler([&] { form.N3Click(); }); });
  }
  if (QAction* preview = window.MenuAction("N4")) {
    QObject::connect(preview, &QAction::triggered, [&] { lifecycle.RunHandler([&] { form.N4Click(); }); });
  }
  // The controls take their state from the form when they are made: a start that installs
  // and ends by itself never shows the window, and never pays for them, nor for the
  // about window, which only the main window's menu opens.
  window.BeforeFirstShow = [&] {
    BuildMainFormView(*window.ClientArea(), form,
                      [&](const std::function<void()>& handler) { lifecycle.RunHandler(handler); });
    about.Create();
    // The scheduler is asked only when the window shows.
    form.ReadDailyRefreshState();
  };
}

// The scheduler keeps standard error as the refresh's report: one line when it fails.
// Qt's notes on its own setup (a runtime folder's permissions, a font) are not part
// of it; its critical errors still are.
void KeepQtNotesOffTheReport(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The screen, the fonts and the desktop need no widgets: the lighter application.
class QtRefreshRun : public IRefreshRun {
 public:
  QtRefreshRun(int& argc, char** argv) : application_(argc, argv) {
    QGuiApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    KeepQtSettingsOffDisk();
    services_ = std::make_unique<TQtServices>();
  }

  TRefreshServices Services() override {
    TQtServices& s = *services_;
    return {s.Pictures, s.Screen, s.Desktop, s.Files, s.Dates, s.Clock, s.Install()};
  }

 private:
  QGuiApplication application_;
  std::unique_ptr<TQtServices> services_;  // made once the application is set up
};

}  // namespace

bool QtConsole::WriteOutput(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0;
}

void QtConsole::WriteError(const std::string& text) { std::fputs(text.c_str(), stderr); }

int QtProgramPlatform::RunWindow() {
  // Without a display Qt aborts with a core dump; say what is missing instead.
  if (!GraphicalDisplayAvailable(CurrentDisplayEnvironment())) throw TError(std::string(kNoDisplayLine) + ".");
  QApplication application(argc_, argv_);
  // The display name defaults to this; setting the display name itself would make Qt
  // append " — Зорвель" to every window title, the main window's included.
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // Only the form ends the program; a hidden main window is no reason to.
  QApplication::setQuitOnLastWindowClosed(false);
  // The task bar's icon, and under Wayland the desktop entry that names it.
  QApplication::setWindowIcon(FormIcon(kIconMain));
  QGuiApplication::setDesktopFileName(QStringLiteral("zorvel"));
  KeepQtSettingsOffDisk();

  TQtServices s;
  QtMainWindow window;
  QtMessageBox errors;
  TProgramLifecycle lifecycle(window, errors);
  QtAboutWindow about(&window);
  QtColorDialog colorDialog;
  QtFontDialog fontDialog;
  QtOpenPictureDialog pictureDialog(s.Pictures);
  QtOpenCalendarDialog calendarFileDialog;
  // System text is UTF-8 here: nothing to convert.
  const auto same = [](const std::string& text) { return text; };
  // The dialog shows what the form's last install found: the form is made after it.
  const TForm1* shownForm = nullptr;
  const auto stateOf = [&shownForm](const TCalendarSource& source) {
    return shownForm ? shownForm->SourceStateOf(source) : TSourceState{};
  };
  QtCalendarsWindow calendars(&window,
                              TForm3Services{calendarFileDialog, errors, stateOf, same, same, colorDialog, s.Screen});
  SystemdDailySchedule schedule(QCoreApplication::applicationFilePath().toStdString(), CurrentSchedulePlaces());
  QtPreviewWindow preview(&window, s.Desktop, s.PreviewCalendars);
  TForm1 form(TForm1Services{colorDialog, fontDialog, pictureDialog, s.Pictures, s.Screen, s.Desktop, s.Files, s.Dates,
                             s.Clock, errors, lifecycle, about, calendars, schedule, s.Install(), same, &preview});
  shownForm = &form;
  preview.Bind(form);
  ConnectWindow(window, form, lifecycle, about);

  lifecycle.CreateMainForm(form);
  lifecycle.ShowMainForm(form);
  if (lifecycle.Terminated()) return 0;
  return application.exec();
}

std::unique_ptr<IRefreshRun> QtProgramPlatform::RefreshRun() {
  // Started by the system at log-on or at midnight, the session may be gone or not yet
  // there; Qt would abort with a core dump where one line says it.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const TDisplayProbe probe = ProbeDisplays(CurrentDisplayEnvironment(), runtime ? runtime : "");
  if (!probe.Problem.empty()) throw TError(probe.Problem);
  if (!probe.Platform.empty()) qputenv("QT_QPA_PLATFORM", probe.Platform.c_str());
  qInstallMessageHandler(KeepQtNotesOffTheReport);
  return std::make_unique<QtRefreshRun>(argc_, argv_);
}

}  // namespace zorvel
