#include <QAction>
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InstallBinding.h"
#include "app/Lifecycle.h"
#include "app/Program.h"
#include "platform/linux/QtRefreshProgram.h"
#include "platform/linux/desktop/InstallLock.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/system/DisplayProbe.h"
#include "platform/linux/system/QtClock.h"
#include "platform/linux/system/QtDateFormat.h"
#include "platform/linux/system/QtDisplayCheck.h"
#include "platform/linux/system/QtFileAccess.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "platform/linux/system/QtSettingsOffDisk.h"
#include "platform/linux/system/SystemdDailySchedule.h"
#include "platform/linux/view/QtAboutWindow.h"
#include "platform/linux/view/QtColorDialog.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtFontDialog.h"
#include "platform/linux/view/QtFormView.h"
#include "platform/linux/view/QtMainWindow.h"
#include "platform/linux/view/QtMessageBox.h"
#include "platform/linux/view/QtOpenPictureDialog.h"
#include "platform/linux/view/QtScreenAccess.h"
#include "ui/ApplicationTitle.h"
#include "ui/Form1.h"
#include "ui/table/ControlPictures.h"

namespace zorvel {
namespace {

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

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

int PrintText(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

int RunWindowProgram(int argc, char** argv) {
  // Without a display Qt aborts with a core dump; say what is missing instead.
  if (!GraphicalDisplayAvailable(CurrentDisplayEnvironment())) {
    std::fprintf(stderr, "%s: %s.\n", kApplicationTitle, kNoDisplayLine);
    return 1;
  }
  QApplication application(argc, argv);
  // The display name defaults to this; setting the display name itself would make Qt
  // append " — Зорвель" to every window title, the main window's included.
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // Only the form ends the program; a hidden main window is no reason to.
  QApplication::setQuitOnLastWindowClosed(false);
  // The task bar's icon, and under Wayland the desktop entry that names it.
  QApplication::setWindowIcon(FormIcon(kIconMain));
  QGuiApplication::setDesktopFileName(QStringLiteral("zorvel"));
  KeepQtSettingsOffDisk();

  QtGraphicsPlatform graphics;
  QtDesktopServices desktop;
  QtLocaleNames names;
  TInstallContext install{graphics, desktop, names};

  QtMainWindow window;
  QtMessageBox errors;
  TProgramLifecycle lifecycle(window, errors);
  QtAboutWindow about(&window);
  QtColorDialog colorDialog;
  QtFontDialog fontDialog;
  QtPictureLoader pictures;
  QtOpenPictureDialog pictureDialog(pictures);
  QtScreenAccess screen;
  QtFileAccess files;
  QtDateFormat dates;
  QtClock clock;
  SystemdDailySchedule schedule(QCoreApplication::applicationFilePath().toStdString(), CurrentSchedulePlaces());
  TForm1 form(TForm1Services{colorDialog, fontDialog, pictureDialog, pictures, screen, desktop, files, dates, clock,
                             errors, lifecycle, about, schedule, OneInstallAtATime(BindInstallCommand(install))});
  ConnectWindow(window, form, lifecycle, about);

  lifecycle.CreateMainForm(form);
  lifecycle.ShowMainForm(form);
  if (lifecycle.Terminated()) return 0;
  return application.exec();
}

}  // namespace

int RunProgram(int argc, char** argv) {
  const TCommandLine command = ParseCommandLine(ArgumentsOf(argc, argv));
  switch (command.Mode) {
    case TRunMode::Refresh:
      return RunRefreshProgram(argc, argv);
    case TRunMode::Help:
      return PrintText(HelpText());
    case TRunMode::Version:
      return PrintText(VersionText());
    case TRunMode::Usage:
      std::fprintf(stderr, "%s: %s\nСправка: zorvel --help\n", kApplicationTitle, command.Error.c_str());
      return kExitUsage;
    case TRunMode::Window:
      break;
  }
  return RunWindowProgram(argc, argv);
}

}  // namespace zorvel
