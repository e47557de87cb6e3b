#pragma once
#include "ui/controls/Control.h"

namespace zorvel {

// Ticking a box runs no code of the program; the state is read when it is needed.
class TCheckBox : public TControl {
 public:
  TCheckBox(std::string name, bool checked) : TControl(std::move(name)), checked_(checked) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { Assign(checked_, checked); }

 private:
  bool checked_;
};

}  // namespace zorvel
