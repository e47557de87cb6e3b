/*
 * Checks text measuring, colour resolving and bitmap creation on the real GDI. The measuring tests
 * compare extents with each other or with a narrow range, since exact widths depend on the
 * installed fonts and their rendering. BoldTimes17 is the shared starting font; each call returns
 * a fresh one that a test may alter.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"

namespace zorvel {
namespace {

TFont BoldTimes17() {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = -17;
  font.Bold = true;
  font.Charset = RUSSIAN_CHARSET_CODE;
  return font;
}

TEST(Win32GraphicsPlatform, DateMeasuresOnTheDisplay) {
  Win32GraphicsPlatform platform;
  const TSize three = platform.DisplayTextExtent(BoldTimes17(), "000");
  const TSize two = platform.DisplayTextExtent(BoldTimes17(), "00");
  EXPECT_GT(two.cx, 0);
  EXPECT_GT(two.cy, 0);
  EXPECT_EQ(three.cy, two.cy);
  EXPECT_GT(three.cx, two.cx);
  // Character height 17 gives a cell height a little above it.
  EXPECT_GE(two.cy, 17);
  EXPECT_LE(two.cy, 24);
}

// The height comes from the font's metrics, not from the ink of the letters, so "a" and "ygj" must
// measure alike.
TEST(Win32GraphicsPlatform, HeightIsTheFontsCellHeightWhateverTheText) {
  Win32GraphicsPlatform platform;
  const TFont font = BoldTimes17();
  const int height = platform.DisplayTextExtent(font, "00").cy;
  for (const char* text : {"a", "W", "\xc2\xd1", "ygj"}) {
    EXPECT_EQ(platform.DisplayTextExtent(font, text).cy, height) << text;
  }
}

TEST(Win32GraphicsPlatform, FontAttributesReachTheMeasure) {
  Win32GraphicsPlatform platform;
  TFont regular = BoldTimes17();
  regular.Bold = false;
  // Eight wide letters add up the small difference per letter, so it is not lost in rounding to
  // whole pixels.
  const int regularWidth = platform.DisplayTextExtent(regular, "WWWWWWWW").cx;
  EXPECT_GT(platform.DisplayTextExtent(BoldTimes17(), "WWWWWWWW").cx, regularWidth);
  TFont larger = regular;
  larger.Height = -34;
  EXPECT_GT(platform.DisplayTextExtent(larger, "WWWWWWWW").cx, regularWidth);
}

TEST(Win32GraphicsPlatform, ResolvesSystemColoursAndKeepsPlainOnes) {
  Win32GraphicsPlatform platform;
  EXPECT_EQ(static_cast<COLORREF>(platform.ResolveColor(clWindow)), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(static_cast<COLORREF>(platform.ResolveColor(clBtnFace)), GetSysColor(COLOR_BTNFACE));
  // -2147483643 is 0x80000005: the high bit marks a system colour and the low part, 5, is
  // COLOR_WINDOW.
  EXPECT_EQ(platform.ResolveColor(-2147483643), platform.ResolveColor(clWindow));
  for (TColor plain : {clBlack, clWhite, RGBColor(1, 2, 3), clNavy}) {
    EXPECT_EQ(platform.ResolveColor(plain), plain);
  }
}

// The sides are odd and unequal, so swapping them or rounding them up would show.
TEST(Win32GraphicsPlatform, CreatesBitmapsOfTheAskedSize) {
  Win32GraphicsPlatform platform;
  const auto bitmap = platform.CreateBitmap(33, 21);
  EXPECT_EQ(bitmap->Raster().Width, 33);
  EXPECT_EQ(bitmap->Raster().Height, 21);
  EXPECT_NE(bitmap->NativeHandle(), nullptr);
}

}  // namespace
}  // namespace zorvel
