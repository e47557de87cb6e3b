#pragma once
#include "ui/controls/Control.h"

namespace zorvel {

// A timer without a tick handler: nothing ever runs on it, its enabled state is only
// read as a flag.
class TTimer : public TControl {
 public:
  explicit TTimer(std::string name) : TControl(std::move(name)) { SetEnabled(false); }
};

}  // namespace zorvel
