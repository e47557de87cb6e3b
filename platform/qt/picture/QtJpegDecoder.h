#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Geometry.h"

namespace zorvel {

// The natural size from the header alone. Throws TError for a file that is no JPEG or
// claims a size beyond CheckPictureSize's budget (`path` names the file in messages).
TSize ReadJpegSize(const std::vector<uint8_t>& bytes, const std::string& path);

// The smallest of libjpeg's scales n/8 whose output still covers `atLeast`, so that a
// photo much larger than its place is never decoded at its full size.
int JpegScaleEighths(TSize natural, TSize atLeast);

// Decodes at JpegScaleEighths, as Format_RGB32: the format Qt's smooth scaling works in,
// so that stretching a photo makes no converted copy of it first (at 4500 x 3000 that
// copy alone is two more buffers of 40 and 54 MB). A corrupt or truncated file throws
// TError.
QImage DecodeJpeg(const std::vector<uint8_t>& bytes, const std::string& path, TSize atLeast);

}  // namespace zorvel
