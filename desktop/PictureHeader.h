#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/PictureKind.h"

namespace zorvel {

// No picture file worth a wallpaper comes near this; reading a larger one whole would
// cost its size in memory before any decoder could say no.
constexpr uint64_t kMaxPictureFileBytes = 256ull * 1024 * 1024;

// The largest picture side and pixel count a header may claim.
constexpr uint64_t kMaxSide = 20000;
constexpr uint64_t kMaxPixels = 200'000'000;

// Throws TError for a picture whose header claims a size no screen could use and whose
// pixels would not fit in memory; a damaged header must not become a huge allocation.
void CheckPictureSize(const std::string& path, uint64_t width, uint64_t height);

// Checks, before any codec sees the data, that the file is of the kind its extension
// names (the codecs sniff the content and would take a GIF named .bmp) and the sizes
// its header claims (some decoders allocate the whole picture as soon as they open
// it). Throws the kind's own TError for foreign data, a clear one for absurd sizes.
void CheckPictureHeader(const std::string& path, TPictureKind kind, const std::vector<uint8_t>& bytes);

// The icon directory's entry to show: the largest image (width x height), the deepest
// of equal ones, the first of equal ones. -1 when the directory is unreadable.
int LargestIconImage(const std::vector<uint8_t>& bytes);

}  // namespace zorvel
