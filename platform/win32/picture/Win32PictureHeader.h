#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// Checks the sizes a JPEG, bitmap, icon (each of its images), PNG or GIF header claims,
// before any codec sees the data: some decoders allocate the whole picture as soon as
// they open it, and a forged size must end in a clear TError rather than an overflow.
// Data of another kind passes; the codec judges it.
void CheckClaimedPictureSize(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zorvel
