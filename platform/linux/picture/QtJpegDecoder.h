#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/Geometry.h"

namespace zorvel {

// The natural size from the header alone. Throws TError for a file that is no JPEG or
// claims a size beyond CheckPictureSize's budget (`path` names the file in messages).
TSize ReadJpegSize(const std::vector<uint8_t>& bytes, const std::string& path);

// The smallest of libjpeg's fast scales (1/8 to 4/8, and 8/8) whose output still covers
// `atLeast`, so that a photo much larger than its place is never decoded at its full size.
int JpegScaleEighths(TSize natural, TSize atLeast);

// The size libjpeg gives a picture decoded at eighths / 8 (it rounds up).
TSize JpegScaledSize(TSize natural, int eighths);

// One decoded row: its index in the scaled picture, and its pixels from the window's
// left column on, blue, green, red (the raster's order, so rows go to it as they are).
using TJpegRowSink = std::function<void(int row, const uint8_t* bgr)>;

// Where the caller wants row `row` (the window's width of it); asked once or more per
// row, it gives the same place each time until the sink has had the row.
using TJpegRowPlace = std::function<uint8_t*(int row)>;

// Decodes the part `window` of the picture scaled to eighths / 8 (cut to the picture)
// row by row into `sink`, through one row buffer: rows above the window are skipped,
// columns outside it mostly not decoded, and decoding stops after its last row. Given a
// place, every row is put there before the sink has it, decoded straight into it when
// it needs no cutting or converting. Returns the scaled size. A corrupt or truncated
// file throws TError.
TSize DecodeJpegRows(const std::vector<uint8_t>& bytes, const std::string& path, int eighths, const TRect& window,
                     const TJpegRowSink& sink, const TJpegRowPlace& place = nullptr);

}  // namespace zorvel
