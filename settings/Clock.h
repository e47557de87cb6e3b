#pragma once
#include "render/MonthModel.h"

namespace zorvel {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual TDate Today() = 0;  // the local date, without the time of day
};

}  // namespace zorvel
