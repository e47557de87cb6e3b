#pragma once
#include "ui/controls/Control.h"

namespace zorvel {

// A push button: its click is a handler of the form; what the view follows is whether it
// takes input.
class TButton : public TControl {
 public:
  using TControl::TControl;
};

}  // namespace zorvel
