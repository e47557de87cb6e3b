#pragma once
#include "ui/controls/Control.h"

namespace zorvel {

// A menu item with a tick. Choosing it runs its handler; the tick shows what the handler
// found, never the click itself.
class TMenuItem : public TControl {
 public:
  explicit TMenuItem(std::string name) : TControl(std::move(name)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { Assign(checked_, checked); }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { Assign(hint_, hint); }

 private:
  bool checked_ = false;
  std::string hint_;
};

}  // namespace zorvel
