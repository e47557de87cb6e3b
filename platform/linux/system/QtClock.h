#pragma once
#include "settings/Clock.h"

namespace zorvel {

// Today in the local time zone.
class QtClock : public IClock {
 public:
  TDate Today() override;
};

}  // namespace zorvel
