#pragma once
#include "ui/dialogs/DialogKeys.h"

namespace zorvel {

// Enter and Esc in the about window, with the focus in its text or on "ВЫХОД": the one
// table both views are tested against.
enum class TAboutFocus { Text, Button };

struct TAboutKeyCase {
  const char* Name;
  TAboutFocus Focus;
  TDialogKey Key;
  bool Closes;
};

inline constexpr TAboutKeyCase kAboutKeyCases[] = {
    {"EnterInTheText", TAboutFocus::Text, TDialogKey::Enter, false},
    {"EscInTheText", TAboutFocus::Text, TDialogKey::Escape, false},
    {"EnterOnTheButton", TAboutFocus::Button, TDialogKey::Enter, true},
    {"EscOnTheButton", TAboutFocus::Button, TDialogKey::Escape, false},
};

}  // namespace zorvel
