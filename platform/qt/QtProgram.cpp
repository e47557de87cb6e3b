#include <QApplication>
#include <cstdio>

#include "app/Program.h"
#include "platform/qt/QtDisplayCheck.h"
#include "platform/qt/QtMainWindow.h"

namespace zorvel {

int RunProgram(int argc, char** argv) {
  // Without a display Qt aborts with a core dump; say what is missing instead.
  if (!GraphicalDisplayAvailable(CurrentDisplayEnvironment())) {
    std::fputs("Зорвель: нужен графический дисплей (задайте DISPLAY или WAYLAND_DISPLAY).\n", stderr);
    return 1;
  }
  QApplication application(argc, argv);
  // The display name defaults to this; setting the display name itself would make Qt
  // append " — Зорвель" to every window title, the main window's included.
  QApplication::setApplicationName(QStringLiteral("Зорвель"));
  QtMainWindow window;
  window.CentreOnScreen();
  window.show();
  return application.exec();
}

}  // namespace zorvel
