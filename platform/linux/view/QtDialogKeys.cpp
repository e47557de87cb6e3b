#include "platform/linux/view/QtDialogKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>
#include <optional>

#include "ui/dialogs/DialogKeys.h"

namespace zorvel {
namespace {

std::optional<TDialogKey> DialogKeyOf(const QKeyEvent& event) {
  if (event.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return TDialogKey::Enter;
  if (event.key() == Qt::Key_Escape) return TDialogKey::Escape;
  return std::nullopt;
}

// Check boxes and radio buttons are buttons to Qt, not push buttons to the user.
QAbstractButton* FocusedPushButton(QWidget& window) {
  auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
  if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) return nullptr;
  return button;
}

}  // namespace

void QtDialogKeys::Install(QWidget& window) { window.installEventFilter(new QtDialogKeys(&window)); }

// A key reaches the window only when the focused control left it; an open drop-down
// list is a window of its own and keeps its keys.
bool QtDialogKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const std::optional<TDialogKey> key = DialogKeyOf(*static_cast<QKeyEvent*>(event));
  auto* window = qobject_cast<QWidget*>(watched);
  if (!key || !window) return false;
  QAbstractButton* button = FocusedPushButton(*window);
  const TDialogKeyAction action = DialogKeyAction(*key, button ? TKeyFocus::PushButton : TKeyFocus::Other);
  if (action == TDialogKeyAction::PressButton && button->isEnabled()) button->click();
  return true;
}

}  // namespace zorvel
