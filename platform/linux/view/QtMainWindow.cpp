/*
 * Builds a window of fixed size from the form's table and hands closing and restoring over to the
 * form through optional handlers. The menu is filled during construction, so items can be bound as
 * soon as the window exists. Showing it loads the translations, runs the one-time hook and centres
 * the window before it appears.
 */
#include "platform/linux/view/QtMainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>
#include <utility>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/system/QtTranslations.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtMenuItemView.h"

namespace zorvel {

QtMainWindow::QtMainWindow(const TFormSpec& table) : client_(new QWidget(this)) {
  setWindowTitle(QString::fromStdString(table.Caption));
  setWindowIcon(FormIcon(table.Icon));
  // A fixed single border: system menu, minimise and close, but nothing to maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  client_->setFixedSize(table.ClientWidth, table.ClientHeight);
  // A child widget does not paint its palette's window colour by itself; without this the table's
  // colour would not show.
  client_->setAutoFillBackground(true);
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ToQColor(table.Color));
  client_->setPalette(palette);
  setCentralWidget(client_);
  BuildMenu(table);
  // The window takes exactly the client area plus the menu bar, and the user cannot
  // drag it to another size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void QtMainWindow::BuildMenu(const TFormSpec& table) {
  for (const TControlSpec& item : table.Controls) {
    // Only items directly under the form's menu become actions; items nested deeper are passed
    // over.
    if (item.Kind != TControlKind::MenuItem || item.Parent != table.Menu) continue;
    menu_.emplace(item.Name, menuBar()->addAction(QString::fromStdString(item.Caption)));
    // The plain caption is kept apart because the action's own text will carry the tick mark.
    if (item.Checkable) checkableCaptions_.emplace(item.Name, item.Caption);
  }
}

// Does nothing for a name without an action or for an item the table does not mark as checkable.
void QtMainWindow::BindCheckableItem(TMenuItem& item) {
  QAction* action = MenuAction(item.Name());
  auto caption = checkableCaptions_.find(item.Name());
  if (action != nullptr && caption != checkableCaptions_.end()) BindMenuItemView(*action, item, caption->second);
}

QAction* QtMainWindow::MenuAction(std::string_view name) const {
  auto found = menu_.find(name);
  return found != menu_.end() ? found->second : nullptr;
}

void QtMainWindow::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The size must be settled before it is used for centring. In a free area of 1920 by 1040 at the
  // origin, an 800 by 600 window lands at 560, 220.
  adjustSize();
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void QtMainWindow::Show() {
  LoadQtTranslations();
  // The hook is emptied before it runs, so a later call, even one made from inside the hook, does
  // not run it again.
  if (BeforeFirstShow) std::exchange(BeforeFirstShow, nullptr)();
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
  // Refused before the handler runs: the window stays unless the form hides it or ends the
  // program.
  event->ignore();
  CloseRequested();
}

void QtMainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !Restored) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Needs both the old and the present state: minimising has no minimised old state, and a change
  // that leaves the window minimised is no restore.
  if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) Restored();
}

}  // namespace zorvel
