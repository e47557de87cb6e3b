#pragma once
#include "render/Color.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// Lays colour over the rectangle so that `transparency` percent of the old pixels show
// through; each channel rounds the exact quotient by 100 half to even and saturates to
// 0..255. Pixels outside the raster are left alone.
void BlendRect(const TRaster& raster, const TRect& rect, TColor color, int transparency);
int BlendChannel(int transparency, int pixel, int colour);

}  // namespace zorvel
