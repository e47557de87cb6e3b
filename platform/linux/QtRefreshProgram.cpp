#include "platform/linux/QtRefreshProgram.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/InstallBinding.h"
#include "app/RefreshCommand.h"
#include "platform/linux/desktop/InstallLock.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/system/DisplayProbe.h"
#include "platform/linux/system/QtClock.h"
#include "platform/linux/system/QtDateFormat.h"
#include "platform/linux/system/QtFileAccess.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "platform/linux/system/QtSettingsOffDisk.h"
#include "platform/linux/view/QtScreenAccess.h"
#include "ui/ApplicationTitle.h"

namespace zorvel {
namespace {

// The scheduler keeps standard error as the refresh's report: one line when it fails.
// Qt's notes on its own setup (a runtime folder's permissions, a font) are not part
// of it; its critical errors still are.
void KeepQtNotesOffTheReport(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int Fail(const std::string& line, int status = kExitFailure) {
  std::fprintf(stderr, "%s: %s\n", kApplicationTitle, line.c_str());
  return status;
}

}  // namespace

int RunRefreshProgram(int argc, char** argv) {
  // Started by the system at log-on or at midnight, the session may be gone or not yet
  // there; Qt would abort with a core dump where one line says it.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const TDisplayProbe probe = ProbeDisplays(CurrentDisplayEnvironment(), runtime ? runtime : "");
  if (!probe.Problem.empty()) return Fail(probe.Problem);
  if (!probe.Platform.empty()) qputenv("QT_QPA_PLATFORM", probe.Platform.c_str());

  qInstallMessageHandler(KeepQtNotesOffTheReport);
  // The screen, the fonts and the desktop need no widgets: the lighter application.
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  KeepQtSettingsOffDisk();

  QtGraphicsPlatform graphics;
  QtDesktopServices desktop;
  QtLocaleNames names;
  TInstallContext install{graphics, desktop, names};
  QtPictureLoader pictures;
  QtScreenAccess screen;
  QtFileAccess files;
  QtDateFormat dates;
  QtClock clock;
  const TRefreshResult result = RunRefreshCommand(
      {pictures, screen, desktop, files, dates, clock, OneInstallAtATime(BindInstallCommand(install))});
  if (result.ExitStatus != kExitOk) return Fail(result.Error, result.ExitStatus);
  return kExitOk;
}

}  // namespace zorvel
