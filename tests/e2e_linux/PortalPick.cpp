// Asks the desktop portal for the colour of a pixel through the eyedropper's own picker
// and prints it as "R G B", or the picker's message and status 1. For the run against the
// real portal, whose point the stand-in slurp chooses.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "platform/linux/view/QtPortalColorPicker.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  zorvel::QtPortalColorPicker picker;
  int status = 2;
  picker.Pick(
      QString(),
      [&](const QColor& colour) {
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
        status = 0;
        app.quit();
      },
      [&](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        status = 1;
        app.quit();
      });
  // The portal may never answer: the run is bounded.
  QTimer::singleShot(60000, &app, [&] {
    std::fputs("the portal did not answer within 60 s\n", stderr);
    app.quit();
  });
  app.exec();
  return status;
}
