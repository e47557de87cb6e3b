#pragma once

namespace zorvel {

// Enter and Esc in either window, whatever the platform. A form of this kind has no
// default and no cancel button: Enter presses the button that has the focus, and is
// otherwise the focused control's own key (a number field refuses it with a beep, the
// about window's text ignores it); Esc closes nothing. A drop-down list that is open
// keeps both keys, to pick or to fold up.
enum class TDialogKey { Enter, Escape };
enum class TKeyFocus { PushButton, OpenList, Other };
enum class TDialogKeyAction { PressButton, LeaveToControl, Ignore };

TDialogKeyAction DialogKeyAction(TDialogKey key, TKeyFocus focus);

}  // namespace zorvel
