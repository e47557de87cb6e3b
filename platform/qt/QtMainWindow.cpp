#include "platform/qt/QtMainWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace zorvel {

QtMainWindow::QtMainWindow() : client_(new QWidget(this)), about_(nullptr) {
  setWindowTitle(QStringLiteral("Зорвель (с изменениями от 21.12.2007)"));
  // A fixed single border: system menu, minimise and close, but nothing to maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  client_->setFixedSize(kClientWidth, kClientHeight);
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  about_ = menuBar()->addAction(QStringLiteral("О программе"));
  // The window takes exactly the client area plus the menu bar, and the user cannot
  // drag it to another size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void QtMainWindow::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  adjustSize();
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

}  // namespace zorvel
