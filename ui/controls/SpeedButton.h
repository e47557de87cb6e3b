#pragma once
#include <span>

#include "ui/controls/Control.h"

namespace zorvel {

// A flat toggle button of a position pad. Within a group exactly one button is down.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(std::string name, int groupIndex, int tag, bool down = false)
      : TControl(std::move(name)), groupIndex_(groupIndex), tag_(tag), down_(down) {}

  int GroupIndex() const { return groupIndex_; }
  int Tag() const { return tag_; }
  bool Down() const { return down_; }
  void SetDown(bool down) { Assign(down_, down); }

 private:
  int groupIndex_;
  int tag_;
  bool down_;
};

// Presses the button and releases the others of its group among `buttons`; pressing the
// button that is already down leaves it down.
void PressInGroup(TSpeedButton& button, std::span<TSpeedButton* const> buttons);

}  // namespace zorvel
