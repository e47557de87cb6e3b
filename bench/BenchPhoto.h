#pragma once
#include <string>

namespace zorvel {

// The benchmarks' photo: 6000 x 4000, smooth colour fields with fine grain on top, the
// same pixels in either file.
constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;
void WritePhotoJpeg(const std::string& path);
void WritePhotoPng(const std::string& path);

}  // namespace zorvel
