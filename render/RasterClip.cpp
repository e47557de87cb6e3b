/*
 * Paints plain rectangles straight into a raster's memory. Clipping comes first, so the pixel
 * loops need no bounds test of their own.
 */
#include "render/RasterClip.h"

#include <algorithm>
#include <cstdint>

namespace zorvel {

TRect ClipToRaster(const TRaster& raster, const TRect& rect) {
  // On a raster 100 wide, -5 to 120 becomes 0 to 100, while 110 to 120 becomes 110 to 100, which
  // the fill loops skip.
  return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, raster.Width),
          std::min(rect.Bottom, raster.Height)};
}

void FillRasterRect(const TRaster& raster, const TRect& rect, TColor color) {
  const TRect area = ClipToRaster(raster, rect);
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      uint8_t* pixel = raster.PixelAt(x, y);
      pixel[0] = static_cast<uint8_t>(BlueOf(color));
      pixel[1] = static_cast<uint8_t>(GreenOf(color));
      pixel[2] = static_cast<uint8_t>(RedOf(color));
    }
  }
}

}  // namespace zorvel
