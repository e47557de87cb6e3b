#include <gtest/gtest.h>

#include <vector>

#include "desktop/BmpFile.h"

namespace zorvel {
namespace {

// Two rows of two pixels, stride 8: the raster's own padding holds junk that must not
// reach the file.
std::vector<uint8_t> TwoByTwoPixels() {
  return {
      0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xEE, 0xEE,  // top row: B,G,R of (0,0) and (1,0)
      0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0xEE, 0xEE,  // bottom row
  };
}

// Three pixels in one row: 9 bytes padded to 12 in the file.
std::vector<uint8_t> ThreeByOnePixels() {
  return {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0xEE, 0xEE, 0xEE};
}

struct TBmpCase {
  const char* Name;
  std::vector<uint8_t> Pixels;
  int Width;
  int Height;
  std::vector<uint8_t> Expected;
};

// clang-format off
std::vector<TBmpCase> BmpCases() {
  return {
      {"TwoByTwo", TwoByTwoPixels(), 2, 2,
       {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                       // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,         // size, width, height, planes, bpp, BI_RGB
        16, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // image size, 96 dpi, no palette
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, 0,                             // bottom row first
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0}},
      {"ThreeByOne", ThreeByOnePixels(), 3, 1,
       {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
        40, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
        12, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0, 0, 0}},
  };
}
// clang-format on

TEST(EncodeBmp, WritesHeadersAndBottomUpRowsByteForByte) {
  for (TBmpCase c : BmpCases()) {
    SCOPED_TRACE(c.Name);
    const TRaster raster{c.Pixels.data(), c.Width, c.Height, static_cast<int>(c.Pixels.size()) / c.Height};
    EXPECT_EQ(EncodeBmp(raster), c.Expected);
  }
}

TEST(EncodeBmp, LargeSizesAreLittleEndianAndRowsStayInOrder) {
  // 1366 x 3: a width above 255 and a row (4098 bytes) that needs padding to 4100.
  const int width = 1366, height = 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(RasterStride(width)) * height);
  for (int y = 0; y < height; ++y) pixels[static_cast<size_t>(y) * RasterStride(width)] = static_cast<uint8_t>(y + 1);
  const std::vector<uint8_t> bmp = EncodeBmp(TRaster{pixels.data(), width, height, RasterStride(width)});

  ASSERT_EQ(bmp.size(), 54u + 4100u * 3);
  EXPECT_EQ(bmp[2] | bmp[3] << 8 | bmp[4] << 16, 54 + 4100 * 3);
  EXPECT_EQ(bmp[18] | bmp[19] << 8, width);
  EXPECT_EQ(bmp[34] | bmp[35] << 8, 4100 * 3);
  EXPECT_EQ(bmp[54], 3);  // the bottom row comes first
  EXPECT_EQ(bmp[54 + 4100], 2);
  EXPECT_EQ(bmp[54 + 8200], 1);
}

// A screen that reports no width leaves a canvas with no pixels at all: the file is the
// headers alone, and nothing reads from the missing rows.
TEST(EncodeBmp, CanvasWithNoWidthIsHeadersOnly) {
  const std::vector<uint8_t> bmp = EncodeBmp(TRaster{nullptr, 0, 5, 0});
  ASSERT_EQ(bmp.size(), 54u);
  EXPECT_EQ(bmp[18], 0);
  EXPECT_EQ(bmp[22], 5);
  EXPECT_EQ(bmp[34], 0);
}

}  // namespace
}  // namespace zorvel
