/*
 * Checks the conversions between font heights, negative here, and point sizes at a given pixel
 * density, including inputs whose result does not fit an int.
 */
#include <gtest/gtest.h>

#include "render/Font.h"

namespace zorvel {
namespace {

struct SizeCase {
  int height;
  int ppi;
  int size;
};

// A height of -17 at 96 ppi is 17 * 72 / 96 = 12.75 points, which rounds to 13.
TEST(FontSize, PointsFromHeightRoundLikeMulDiv) {
  const SizeCase cases[] = {{-17, 96, 13}, {-19, 96, 14}, {-11, 96, 8}, {-16, 96, 12}, {-17, 120, 10}, {-12, 96, 9}};
  for (const auto& c : cases) EXPECT_EQ(FontSizeFromHeight(c.height, c.ppi), c.size) << c.height << " at " << c.ppi;
}

TEST(FontSize, HeightFromPoints) {
  EXPECT_EQ(FontHeightFromSize(13, 96), -17);
  EXPECT_EQ(FontHeightFromSize(14, 96), -19);
  EXPECT_EQ(FontHeightFromSize(8, 96), -11);
  EXPECT_EQ(FontHeightFromSize(0, 96), 0);
}

// MulDiv reports overflow or a zero divisor as -1; negated into a height, that failure reads as 1.
TEST(FontSize, SizesThatDoNotFitGiveWhatWindowsGives) {
  EXPECT_EQ(FontHeightFromSize(2147483647, 96), 1);
  EXPECT_EQ(FontSizeFromHeight(-2147483647 - 1, 96), 1610612736);
  EXPECT_EQ(FontSizeFromHeight(-2147483647 - 1, 1), -1);
  EXPECT_EQ(FontSizeFromHeight(-17, 0), -1);
}

}  // namespace
}  // namespace zorvel
