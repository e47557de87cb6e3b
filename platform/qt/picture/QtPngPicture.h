#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// A PNG kept compressed. Stretched, an opaque one is decoded a row at a time straight
// into the resampler, so a photo far larger than the screen costs a few rows beside
// its file; any other (translucent, interlaced, drawn at its own size) is decoded whole
// by Qt at its first draw. Only the header is read when it is made (throws TError).
std::unique_ptr<IPicture> MakePngPicture(std::vector<uint8_t> bytes, const std::string& path);

}  // namespace zorvel
