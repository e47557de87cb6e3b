/*
 * Keeps one button down per group.
 */
#include "ui/controls/SpeedButton.h"

namespace zorvel {

void PressInGroup(TSpeedButton& button, std::span<TSpeedButton* const> buttons) {
  for (TSpeedButton* other : buttons) {
    if (other != &button && other->GroupIndex() == button.GroupIndex()) other->SetDown(false);
  }
  // Pressed last, so views never see two buttons of the group down at once.
  button.SetDown(true);
}

}  // namespace zorvel
