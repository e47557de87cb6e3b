#pragma once
#include <QObject>

namespace zorvel {

// Enter and Esc in a window as the windows' key rule has them (ui/dialogs/DialogKeys.h). Put
// on the window, it sees the keys its controls left unused: Enter presses the focused
// button, and neither key ever reaches the window's own default or cancel handling.
class QtDialogKeys : public QObject {
 public:
  // Watches `window` and goes with it.
  static void Install(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace zorvel
