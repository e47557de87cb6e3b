#include "desktop/BmpFile.h"

#include <cstring>

#include "render/Error.h"

namespace zorvel {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dpi

// BMP headers are little-endian whatever the machine.
void Put16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutHeaders(uint8_t* at, const TRaster& raster, uint32_t imageSize) {
  at[0] = 'B';
  at[1] = 'M';
  Put32(at + 2, kPixelOffset + imageSize);
  Put32(at + 6, 0);  // two reserved words
  Put32(at + 10, kPixelOffset);
  uint8_t* info = at + kFileHeaderSize;
  Put32(info, kInfoHeaderSize);
  Put32(info + 4, static_cast<uint32_t>(raster.Width));
  Put32(info + 8, static_cast<uint32_t>(raster.Height));  // positive: rows go bottom-up
  Put16(info + 12, 1);                                    // planes
  Put16(info + 14, 24);                                   // bits per pixel
  Put32(info + 16, 0);                                    // BI_RGB
  Put32(info + 20, imageSize);
  Put32(info + 24, kPixelsPerMetre);
  Put32(info + 28, kPixelsPerMetre);
  Put32(info + 32, 0);  // colours used: none, no palette
  Put32(info + 36, 0);  // important colours
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const TRaster& raster) {
  const int width = raster.Width > 0 ? raster.Width : 0;
  const int height = raster.Height > 0 ? raster.Height : 0;
  const uint64_t rowBytes = static_cast<uint64_t>(width) * 3;
  const uint64_t fileRow = (rowBytes + 3) & ~uint64_t{3};
  const uint64_t imageSize = fileRow * static_cast<uint64_t>(height);
  if (imageSize + kPixelOffset > UINT32_MAX) throw TError("The picture is too large for a BMP file");

  // Zero-initialised, so the padding at each row's end is already written.
  std::vector<uint8_t> bytes(kPixelOffset + imageSize);
  PutHeaders(bytes.data(), TRaster{raster.Bits, width, height, raster.Stride}, static_cast<uint32_t>(imageSize));
  // The raster already holds blue, green, red: each row is one copy.
  // A canvas with no width may have no pixels at all: its rows are empty, not null.
  if (rowBytes == 0) return bytes;
  uint8_t* out = bytes.data() + kPixelOffset;
  for (int y = height - 1; y >= 0; --y, out += fileRow) std::memcpy(out, raster.PixelAt(0, y), rowBytes);
  return bytes;
}

}  // namespace zorvel
