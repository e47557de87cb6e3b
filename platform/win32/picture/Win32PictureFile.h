#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// The whole picture file. Decoders then work from memory, so the file is not held open
// (it may even be the wallpaper file the next install replaces). Throws TError when the
// file cannot be read or is too large to be a sensible picture.
std::vector<uint8_t> ReadPictureFile(const std::string& path);

}  // namespace zorvel
