/*
 * Mixes a plain colour into a rectangle of raster pixels. BlendRect clips the area, then passes
 * each pixel's three bytes through BlendChannel, which works in whole numbers so that rounding is
 * exact.
 */
#include "render/Blend.h"

#include <algorithm>
#include <cstdint>

#include "render/RasterClip.h"

namespace zorvel {
namespace {

// n / 100 rounded half to even, exact for negative n as well.
int64_t DivideBy100HalfToEven(int64_t n) {
  int64_t quotient = n / 100;
  int64_t remainder = n % 100;
  // C++ division truncates toward zero, so this shifts to the floor: -150 gives -1 and -50, then
  // -2 and 50.
  if (remainder < 0) {
    quotient -= 1;
    remainder += 100;
  }
  // On an exact half only an odd quotient moves up: 250 stays 2, 350 becomes 4.
  if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

}  // namespace

int BlendChannel(int transparency, int pixel, int colour) {
  const int64_t t = transparency;
  const int64_t n = t * pixel + (100 - t) * colour;
  return static_cast<int>(std::clamp<int64_t>(DivideBy100HalfToEven(n), 0, 255));
}

void BlendRect(const TRaster& raster, const TRect& rect, TColor color, int transparency) {
  const TRect area = ClipToRaster(raster, rect);
  const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      uint8_t* pixel = raster.PixelAt(x, y);
      // Pixel bytes are stored blue, green, red, the reverse of TColor's order.
      pixel[0] = static_cast<uint8_t>(BlendChannel(transparency, pixel[0], blue));
      pixel[1] = static_cast<uint8_t>(BlendChannel(transparency, pixel[1], green));
      pixel[2] = static_cast<uint8_t>(BlendChannel(transparency, pixel[2], red));
    }
  }
}

}  // namespace zorvel
