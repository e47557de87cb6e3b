/*
 * Checks the blending arithmetic and which bytes it may touch. BlendChannel is tested alone: t is
 * the percentage of p in the result, and q supplies the rest. BlendRect is then run on a fake
 * device's raster to check channel order, clipping and row padding, with t as the share of the old
 * pixel that stays.
 */
#include <gtest/gtest.h>

#include "render/Blend.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;

TEST(Blend, ChannelRoundsTheExactQuotientHalfToEven) {
  struct Case {
    int t, p, q, result;
  };
  // The result is (t * p + (100 - t) * q) / 100. For 70, 10, 255 that is 83.5, which goes to the
  // even 84; for 50, 2, 3 it is 2.5, which goes down to 2.
  const Case cases[] = {
      {0, 17, 200, 200}, {100, 37, 250, 37}, {40, 255, 0, 102},   {40, 102, 0, 41}, {70, 10, 255, 84},
      {50, 0, 1, 0},     {50, 1, 2, 2},      {50, 2, 3, 2},       {50, 3, 4, 4},    {50, 254, 255, 254},
      {1, 0, 1, 1},      {99, 0, 1, 0},      {33, 200, 100, 133},
  };
  for (const auto& c : cases) EXPECT_EQ(BlendChannel(c.t, c.p, c.q), c.result) << c.t << " " << c.p << " " << c.q;
}

// Out of 0..100 the result leaves a byte; it saturates instead of wrapping round.
TEST(Blend, ChannelSaturatesOutsideTheByteRange) {
  struct Case {
    int t, p, q, result;
  };
  // 150, 255, 0 gives 382.5 and ends at 255, while 150, 0, 255 gives -127.5 and ends at 0. In the
  // last case the product with 255 does not fit in 32 bits, yet the result must still be 255.
  const Case cases[] = {{150, 255, 0, 255}, {150, 0, 255, 0},     {-50, 0, 200, 255},
                        {-50, 200, 0, 0},   {200, 100, 100, 100}, {2000000000, 255, 0, 255}};
  for (const auto& c : cases) EXPECT_EQ(BlendChannel(c.t, c.p, c.q), c.result) << c.t << " " << c.p << " " << c.q;
}

TEST(Blend, RectangleBlendsEachChannelWithItsOwnColourByte) {
  FakeBitmapDevice device(4, 3);
  device.Fill(RGBColor(255, 10, 0));
  BlendRect(device.Raster(), {1, 1, 3, 2}, RGBColor(0, 255, 200), 40);
  // With 40 percent of the old pixel kept, red is 0.4 * 255 = 102, green 4 + 153 = 157 and blue 0
  // + 120 = 120.
  EXPECT_EQ(device.PixelColor(1, 1), RGBColor(102, 157, 120));
  EXPECT_EQ(device.PixelColor(2, 1), RGBColor(102, 157, 120));
  for (auto [x, y] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 2}})
    EXPECT_EQ(device.PixelColor(x, y), RGBColor(255, 10, 0)) << x << "," << y;
}

TEST(Blend, HighByteAndSystemColourBitAreIgnored) {
  FakeBitmapDevice device(1, 1);
  // Red is the lowest byte of the colour, then green, then blue. A t of 0 paints the colour
  // outright.
  BlendRect(device.Raster(), {0, 0, 1, 1}, static_cast<TColor>(0x80000000u | 0x00030201u), 0);
  EXPECT_EQ(device.PixelColor(0, 0), RGBColor(1, 2, 3));
}

TEST(Blend, RectanglesOffTheRasterAreClippedAndEmptyOnesChangeNothing) {
  struct Case {
    TRect rect;
    int changed;
  };
  // Right and bottom are exclusive: (-2, -2, 2, 2) keeps 2 by 2 pixels on the raster, and (3, 3,
  // 9, 9) only the last one. Reversed edges count as empty.
  const Case cases[] = {
      {{-2, -2, 2, 2}, 4}, {{3, 3, 9, 9}, 1}, {{-5, 0, 10, 1}, 4}, {{2, 0, 2, 4}, 0},
      {{0, 3, 4, 3}, 0},   {{3, 3, 1, 1}, 0}, {{4, 0, 8, 4}, 0},   {{-9, -9, -1, -1}, 0},
  };
  for (const auto& c : cases) {
    FakeBitmapDevice device(4, 4);
    device.Fill(clWhite);
    BlendRect(device.Raster(), c.rect, clBlack, 0);
    int changed = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) changed += device.PixelColor(x, y) == clBlack;
    EXPECT_EQ(changed, c.changed) << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << "," << c.rect.Bottom;
  }
}

TEST(Blend, PaddingBytesAtRowEndsStayUntouched) {
  FakeBitmapDevice device(1, 2);  // 3 pixel bytes and 1 padding byte per row
  BlendRect(device.Raster(), {0, 0, 5, 5}, clWhite, 0);
  EXPECT_EQ(device.Bytes(), (std::vector<uint8_t>{255, 255, 255, 0, 255, 255, 255, 0}));
}

}  // namespace
}  // namespace zorvel
