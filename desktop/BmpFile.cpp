#include "desktop/BmpFile.h"

#include <algorithm>
#include <cstring>

#include "base/Error.h"

namespace zorvel {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dpi
// Large enough that a write costs little per byte, small enough to stay in the cache.
constexpr uint64_t kBatchBytes = 256 * 1024;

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

bool WriteBmp(const TRaster& raster, const TByteSink& sink) {
  const int width = raster.Width > 0 ? raster.Width : 0;
  const int height = raster.Height > 0 ? raster.Height : 0;
  const uint64_t rowBytes = static_cast<uint64_t>(width) * 3;
  const uint64_t fileRow = (rowBytes + 3) & ~uint64_t{3};
  const uint64_t imageSize = fileRow * static_cast<uint64_t>(height);
  if (imageSize + kPixelOffset > UINT32_MAX) throw TError("The picture is too large for a BMP file");

  uint8_t headers[kPixelOffset];
  PutHeaders(headers, TRaster{raster.Bits, width, height, raster.Stride}, static_cast<uint32_t>(imageSize));
  if (!sink(headers, kPixelOffset)) return false;
  // A canvas with no width may have no pixels at all: its rows are empty, not null.
  if (rowBytes == 0 || height == 0) return true;
  // The rows go out in batches through one small buffer, bottom row first: the padding
  // goes with them, and a picture of hundreds of MiB costs no second copy in memory.
  const int batchRows = static_cast<int>(std::clamp<uint64_t>(kBatchBytes / fileRow, 1, static_cast<uint64_t>(height)));
  // Zero-initialised, so the padding at each row's end is already written.
  std::vector<uint8_t> batch(static_cast<size_t>(fileRow) * static_cast<size_t>(batchRows));
  for (int y = height - 1; y >= 0;) {
    const int rows = std::min(batchRows, y + 1);
    // The raster already holds blue, green, red: each row is one copy.
    for (int i = 0; i < rows; ++i) std::memcpy(batch.data() + fileRow * i, raster.PixelAt(0, y - i), rowBytes);
    if (!sink(batch.data(), static_cast<size_t>(fileRow) * rows)) return false;
    y -= rows;
  }
  return true;
}

TFileContent BmpFileContent(const TRaster& raster) {
  return [raster](const TByteSink& sink) { return WriteBmp(raster, sink); };
}

std::vector<uint8_t> EncodeBmp(const TRaster& raster) {
  std::vector<uint8_t> bytes;
  WriteBmp(raster, [&bytes](const uint8_t* data, size_t size) {
    bytes.insert(bytes.end(), data, data + size);
    return true;
  });
  return bytes;
}

}  // namespace zorvel
