#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/Raster.h"

namespace zorvel {

// Canvases a streamed BMP writer must write as the very file EncodeBmp describes: 5 x 3,
// rows padded from 15 to 16 bytes; 0 x 4, headers alone; 1001 x 300, rows padded and more
// than one batch. Each has junk past its rows, which must not reach the file.
inline void ForEachBmpWriterCase(const std::function<void(const TRaster&)>& check) {
  struct TCase {
    int Width, Height;
  };
  for (const TCase& c : {TCase{5, 3}, TCase{0, 4}, TCase{1001, 300}}) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    const int stride = RasterStride(c.Width) + 4;
    std::vector<uint8_t> bits(static_cast<size_t>(stride) * c.Height);
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<uint8_t>(i * 31 + i / 997);
    check(TRaster{bits.data(), c.Width, c.Height, stride});
  }
}

}  // namespace zorvel
