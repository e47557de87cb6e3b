#pragma once
#include "render/Color.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// Lays colour over the rectangle so that `transparency` percent of the old pixels show
// through. The colour's three low bytes are taken as they are (no system colour lookup).
// Pixels outside the raster are left alone.
void BlendRect(const TRaster& raster, const TRect& rect, TColor color, int transparency);

// One channel: (t x pixel + (100 - t) x colour) / 100, the exact quotient rounded half to
// even. A transparency outside 0..100 can push the result out of a byte; it saturates
// to 0..255 rather than wrapping round to an unrelated shade.
int BlendChannel(int transparency, int pixel, int colour);

}  // namespace zorvel
