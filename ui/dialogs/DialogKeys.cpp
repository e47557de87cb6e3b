/*
 * Decides whether a dialog or its focused control handles a key.
 */
#include "ui/dialogs/DialogKeys.h"

namespace zorvel {

TDialogKeyAction DialogKeyAction(TDialogKey key, TKeyFocus focus) {
  // Tested first, so an open list receives even Escape, which is otherwise ignored.
  if (focus == TKeyFocus::OpenList) return TDialogKeyAction::LeaveToControl;
  if (key == TDialogKey::Escape) return TDialogKeyAction::Ignore;
  return focus == TKeyFocus::PushButton ? TDialogKeyAction::PressButton : TDialogKeyAction::LeaveToControl;
}

}  // namespace zorvel
