#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// A JPEG kept compressed and decoded when drawn, at the least scale its place needs.
// The header is read and the data checked when it is made, so a bad file is refused
// when chosen, not at the next install. Throws TError.
std::unique_ptr<IPicture> MakeJpegPicture(std::vector<uint8_t> bytes, const std::string& path);

}  // namespace zorvel
