#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/Color.h"

namespace zorvel {

// Small picture files made at test time, so each test shows the picture it checks.
using TPixelFunction = std::function<TColor(int x, int y)>;

std::vector<uint8_t> MakeBmp(int width, int height, const TPixelFunction& pixel);
// Through the Windows Imaging Component's own JPEG encoder (best quality).
std::vector<uint8_t> MakeJpeg(int width, int height, const TPixelFunction& pixel);
// An icon with two images: 4 x 4 opaque blue, then 8 x 8 whose left half is opaque red
// and whose right half is fully transparent.
std::vector<uint8_t> MakeTwoImageIcon();
// 96 x 48 pixels at 96 dpi: the left half red, the right half blue.
std::vector<uint8_t> MakeHalvesEmf();
std::vector<uint8_t> MakeHalvesPlaceableWmf();

// The JPEG with its frame header claiming another size.
std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, int width, int height);
// A bitmap header claiming a size, followed by a few bytes of pixels.
std::vector<uint8_t> BmpHeaderClaiming(int32_t width, int32_t height);

}  // namespace zorvel
