#pragma once
#include <cstddef>
#include <cstdint>

namespace zorvel {

// A view of a 24-bit raster: rows top-down, each pixel blue, green, red (the byte order
// of a Windows DIB and of a BMP file), rows Stride bytes apart (a multiple of 4). The
// memory belongs to whoever made the raster (a platform bitmap); the view never owns it.
struct TRaster {
  uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  uint8_t* PixelAt(int x, int y) const {
    return Bits + static_cast<ptrdiff_t>(y) * Stride + static_cast<ptrdiff_t>(x) * 3;
  }
};

inline int RasterStride(int width) { return (width * 3 + 3) & ~3; }

}  // namespace zorvel
