#include "desktop/AlphaBlend.h"

#include <algorithm>
#include <cstddef>

namespace zorvel {

void BlendPremultipliedRow(uint8_t* bgr, const uint8_t* bgra, int count) {
  for (int x = 0; x < count; ++x, bgra += 4, bgr += 3) {
    const int keep = 255 - bgra[3];
    // Damaged data may hold a colour above its alpha; it saturates instead of wrapping.
    for (int c = 0; c < 3; ++c) bgr[c] = static_cast<uint8_t>(std::min(255, bgra[c] + (bgr[c] * keep + 127) / 255));
  }
}

void BlendPremultiplied(const TRaster& raster, const uint8_t* bgra, int stride, TPoint from, const TRect& to) {
  for (int y = to.Top; y < to.Bottom; ++y) {
    const uint8_t* row =
        bgra + static_cast<ptrdiff_t>(from.Y + y - to.Top) * stride + static_cast<ptrdiff_t>(from.X) * 4;
    BlendPremultipliedRow(raster.PixelAt(to.Left, y), row, to.Right - to.Left);
  }
}

}  // namespace zorvel
