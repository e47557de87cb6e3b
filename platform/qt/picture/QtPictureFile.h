#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// The whole picture file, read only when it is a regular file of at most
// kMaxPictureFileBytes: a pipe, a device or a directory would block the start or never
// end. Throws TError naming the file otherwise.
std::vector<uint8_t> ReadPictureFile(const std::string& path);

}  // namespace zorvel
