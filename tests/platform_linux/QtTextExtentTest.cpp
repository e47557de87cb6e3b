/*
 * Checks how text is measured on the display and on a bitmap, mostly by comparing one measure with
 * another, so that little hangs on the exact font installed.
 */
#include <gtest/gtest.h>

#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"

namespace zorvel {
namespace {

// A negative height gives the size of the em, so -17 is an em of 17 pixels; a positive one gives
// the height of the whole cell.
TFont DateFont(int height = -17) {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = height;
  font.Bold = true;
  return font;
}

TEST(QtTextExtent, DateMeasuresArePositiveWithOneHeight) {
  QtGraphicsPlatform platform;
  TSize three = platform.DisplayTextExtent(DateFont(), "000");
  TSize two = platform.DisplayTextExtent(DateFont(), "00");
  EXPECT_GT(two.cx, 0);
  EXPECT_GT(two.cy, 0);
  EXPECT_GT(three.cx, two.cx);
  EXPECT_EQ(three.cy, two.cy);
  // The cell height holds the em and the leading around it.
  EXPECT_GE(two.cy, 17);
}

TEST(QtTextExtent, HeightIsTheFontsCellWhateverTheCharacters) {
  QtGraphicsPlatform platform;
  int height = platform.DisplayTextExtent(DateFont(), "00").cy;
  // A dot, descenders, accented capitals and a space would all differ if the ink were measured
  // instead of the cell.
  for (const char* text : {".", "a", "gjpq", "ÉЁЙ", "ВОСКРЕСЕНЬЕ", " "})
    EXPECT_EQ(platform.DisplayTextExtent(DateFont(), text).cy, height) << text;
}

TEST(QtTextExtent, PairsAreNotKerned) {
  QtGraphicsPlatform platform;
  TFont font = DateFont(-40);
  font.Bold = false;
  // Pairs that fonts commonly draw closer together; with kerning the pair would come out narrower
  // than the sum of its letters.
  for (auto [first, second] : {std::pair{"A", "V"}, {"T", "o"}, {"W", "a"}, {"L", "T"}}) {
    std::string pair = std::string(first) + second;
    EXPECT_EQ(platform.DisplayTextExtent(font, pair).cx,
              platform.DisplayTextExtent(font, first).cx + platform.DisplayTextExtent(font, second).cx)
        << pair;
  }
}

TEST(QtTextExtent, BitmapAndDisplayMeasureAlike) {
  QtGraphicsPlatform platform;
  auto bitmap = platform.CreateBitmap(200, 100);
  // The trailing space is deliberate input: both devices have to treat it alike.
  for (const char* text : {"000", "Декабрь 2007 ", "Вс"})
    EXPECT_EQ(bitmap->TextExtent(DateFont(-19), text), platform.DisplayTextExtent(DateFont(-19), text)) << text;
}

TEST(QtTextExtent, StyleChangesTheExtent) {
  QtGraphicsPlatform platform;
  TFont regular = DateFont(-30);
  regular.Bold = false;
  EXPECT_GT(platform.DisplayTextExtent(DateFont(-30), "Wednesday").cx,
            platform.DisplayTextExtent(regular, "Wednesday").cx);
  EXPECT_GT(platform.DisplayTextExtent(DateFont(-30), "00").cy, platform.DisplayTextExtent(DateFont(-15), "00").cy);
}

TEST(QtTextExtent, PositiveHeightIsTheCellHeight) {
  QtGraphicsPlatform platform;
  // One pixel either way is allowed: for 20, a cell of 19 to 21 passes.
  for (int height : {12, 20, 33}) EXPECT_NEAR(platform.DisplayTextExtent(DateFont(height), "00").cy, height, 1);
}

}  // namespace
}  // namespace zorvel
