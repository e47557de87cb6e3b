#include "platform/qt/view/QtMainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>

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
  // The layout must settle the size first, since the centred rectangle is computed from size().
  adjustSize();
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void QtMainWindow::Show() {
  CentreOnScreen();
  show();
}

void QtMainWindow::Hide() { hide(); }

void QtMainWindow::Terminate() {
  // exit(), not quit(): quit() asks every window to close again, and ours would refuse.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  if (!CloseRequested) {
    QMainWindow::closeEvent(event);
    return;
  }
  // Ignoring the event keeps the window open; the handler hides it or ends the program if it wants
  // to.
  event->ignore();
  CloseRequested();
}

void QtMainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !Restored) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Only leaving the minimised state counts, so other state changes do not call Restored.
  if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) Restored();
}

}  // namespace zorvel
