#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// A JPEG kept compressed and decoded when drawn, at the least scale its place needs.
// Only the header is read when it is made (throws TError); its data is read through by
// Check(), or by the first draw that decodes all of it, whichever comes first.
std::unique_ptr<IPicture> MakeJpegPicture(std::vector<uint8_t> bytes, const std::string& path);

}  // namespace zorvel
