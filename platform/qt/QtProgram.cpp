#include <QApplication>
#include <QWidget>

#include "app/Program.h"

namespace zorvel {

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Зорвель"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Зорвель (с изменениями от 21.12.2007)"));
  window.setFixedSize(752, 597);
  window.show();
  return application.exec();
}

}  // namespace zorvel
