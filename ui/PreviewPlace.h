#pragma once
#include "render/Geometry.h"

namespace zorvel {

// Where a picture of `picture` size goes in an area of `area` size: as large as fits with
// its proportions kept, centred. Empty when either has no pixels.
TRect FitCentred(TSize picture, TSize area);

}  // namespace zorvel
