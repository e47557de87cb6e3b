#pragma once
#include <cstdint>
#include <vector>

#include "render/Raster.h"

namespace zorvel {

// The raster as the bytes of an uncompressed 24-bit BMP file (BITMAPINFOHEADER, rows
// bottom-up, 96 dpi, no palette). Throws TError when the file would pass 4 GiB.
std::vector<uint8_t> EncodeBmp(const TRaster& raster);

}  // namespace zorvel
