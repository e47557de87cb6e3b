#pragma once
#include <cstdint>
#include <vector>

#include "desktop/ByteSink.h"
#include "render/Raster.h"

namespace zorvel {

// The raster as an uncompressed 24-bit BMP file (BITMAPINFOHEADER, rows bottom-up, 96
// dpi, no palette), handed to `sink` a batch of rows at a time: at most a few hundred
// KiB are held besides the raster. Returns false when the sink refused a piece. Throws
// TError when the file would pass 4 GiB, before anything reaches the sink.
bool WriteBmp(const TRaster& raster, const TByteSink& sink);

// WriteBmp as a file's content; the raster must outlive it.
TFileContent BmpFileContent(const TRaster& raster);

// WriteBmp's bytes in memory.
std::vector<uint8_t> EncodeBmp(const TRaster& raster);

}  // namespace zorvel
