/*
 * Supplies the computer's current local date, asked anew on each call.
 */
#pragma once
#include "settings/Clock.h"

namespace zorvel {

class Win32Clock : public IClock {
 public:
  TDate Today() override;
};

}  // namespace zorvel
