#pragma once
#include "render/Color.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// The part of the rectangle that lies on the raster; empty (Right <= Left or
// Bottom <= Top) when they do not meet or the rectangle is inverted.
TRect ClipToRaster(const TRaster& raster, const TRect& rect);

// Paints the clipped rectangle with a plain colour (red in the low byte).
void FillRasterRect(const TRaster& raster, const TRect& rect, TColor color);

}  // namespace zorvel
