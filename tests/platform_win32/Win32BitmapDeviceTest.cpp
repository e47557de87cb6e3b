#include <gtest/gtest.h>

#include <algorithm>

#include "base/Error.h"
#include "platform/win32/graphics/Win32BitmapDevice.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"

namespace zorvel {
namespace {

constexpr uint8_t kFillBlue = 40, kFillGreen = 160, kFillRed = 90;

void Fill(const TRaster& raster) {
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x) {
      uint8_t* pixel = raster.PixelAt(x, y);
      pixel[0] = kFillBlue;
      pixel[1] = kFillGreen;
      pixel[2] = kFillRed;
    }
}

bool IsFill(const TRaster& raster, int x, int y) {
  const uint8_t* pixel = raster.PixelAt(x, y);
  return pixel[0] == kFillBlue && pixel[1] == kFillGreen && pixel[2] == kFillRed;
}

bool Inside(const TRect& rect, int x, int y) {
  return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

TFont SerifFont(int height, bool bold = false) {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = height;
  font.Bold = bold;
  font.Charset = RUSSIAN_CHARSET_CODE;
  return font;
}

TEST(Win32BitmapDevice, RasterIsATopDownDibWithAlignedRows) {
  for (int width : {1, 2, 3, 4, 5, 101}) {
    Win32BitmapDevice device(width, 7);
    const TRaster raster = device.Raster();
    EXPECT_EQ(raster.Width, width);
    EXPECT_EQ(raster.Height, 7);
    EXPECT_EQ(raster.Stride, RasterStride(width));
    EXPECT_EQ(raster.Stride % 4, 0);
  }
}

// What our code writes into the raster is what GDI sees on the device context, at the
// same place and in blue-green-red byte order, and the other way round.
TEST(Win32BitmapDevice, RasterAndDeviceContextShareThePixels) {
  Win32BitmapDevice device(13, 9);
  HDC dc = static_cast<HDC>(device.NativeHandle());
  const TRaster raster = device.Raster();
  struct Case {
    int x, y;
  };
  for (Case c : {Case{0, 0}, Case{12, 0}, Case{0, 8}, Case{12, 8}, Case{6, 4}}) {
    uint8_t* pixel = raster.PixelAt(c.x, c.y);
    pixel[0] = 3;  // blue
    pixel[1] = 2;
    pixel[2] = 1;  // red
    EXPECT_EQ(GetPixel(dc, c.x, c.y), RGB(1, 2, 3)) << c.x << "," << c.y;

    SetPixel(dc, c.x, c.y, RGB(200, 100, 50));
    const TRaster after = device.Raster();
    EXPECT_EQ(after.PixelAt(c.x, c.y)[0], 50);
    EXPECT_EQ(after.PixelAt(c.x, c.y)[1], 100);
    EXPECT_EQ(after.PixelAt(c.x, c.y)[2], 200);
  }
}

TEST(Win32BitmapDevice, RefusesAnEmptySize) {
  for (auto [width, height] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-5, 10}}) {
    EXPECT_THROW(Win32BitmapDevice(width, height), TError) << width << "x" << height;
  }
}

// Text lands in the shared raster inside its cell only, over an untouched background;
// a text too large for its cell is cut at the cell's edges.
TEST(Win32BitmapDevice, DrawsTextInsideItsCellOnly) {
  struct Case {
    const char* text;
    int fontHeight;
    TRect cell;
  };
  const Case cases[] = {
      {"28", -17, {20, 10, 70, 50}},     // fits
      {"Ж", -60, {30, 20, 50, 34}},      // larger than the cell both ways
      {"000000", -30, {5, 30, 40, 70}},  // wider than the cell
  };
  for (const Case& c : cases) {
    Win32BitmapDevice device(100, 80);
    Fill(device.Raster());
    device.DrawText(SerifFont(c.fontHeight, true), clBlack, c.text, c.cell);
    const TRaster raster = device.Raster();
    int changedInside = 0;
    for (int y = 0; y < raster.Height; ++y)
      for (int x = 0; x < raster.Width; ++x) {
        if (IsFill(raster, x, y)) continue;
        EXPECT_TRUE(Inside(c.cell, x, y)) << c.text << ": pixel " << x << "," << y << " outside the cell";
        ++changedInside;
      }
    EXPECT_GT(changedInside, 0) << c.text;
  }
}

TEST(Win32BitmapDevice, TextBackgroundIsTransparent) {
  Win32BitmapDevice device(100, 60);
  Fill(device.Raster());
  const TRect cell{0, 0, 100, 60};
  device.DrawText(SerifFont(-17), clBlack, "1", cell);
  const TRaster raster = device.Raster();
  // A single narrow digit centred in a wide cell leaves its corners and edges alone.
  for (int x = 0; x < 100; ++x) {
    EXPECT_TRUE(IsFill(raster, x, 0)) << x;
    EXPECT_TRUE(IsFill(raster, x, 59)) << x;
  }
  EXPECT_TRUE(IsFill(raster, 0, 30));
  EXPECT_TRUE(IsFill(raster, 99, 30));
}

TEST(Win32BitmapDevice, TextIsCentredBothWays) {
  Win32BitmapDevice device(200, 100);
  Fill(device.Raster());
  device.DrawText(SerifFont(-40, true), clBlack, "88", TRect{0, 0, 200, 100});
  const TRaster raster = device.Raster();
  int left = raster.Width, right = -1, top = raster.Height, bottom = -1;
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x)
      if (!IsFill(raster, x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left);
  // Side bearings and the font's ascent and descent make it only roughly symmetric.
  EXPECT_NEAR(left, raster.Width - 1 - right, 6);
  EXPECT_NEAR(top, raster.Height - 1 - bottom, 14);
}

// Solid stems of a large bold glyph carry the exact text colour, system colours resolved.
TEST(Win32BitmapDevice, TextColourResolvesSystemColours) {
  struct Case {
    TColor color;
    COLORREF expected;
  };
  const Case cases[] = {
      {RGBColor(255, 0, 0), RGB(255, 0, 0)},
      {clBtnShadow, GetSysColor(COLOR_BTNSHADOW)},
      {clWindowText, GetSysColor(COLOR_WINDOWTEXT)},
  };
  for (const Case& c : cases) {
    Win32BitmapDevice device(120, 100);
    Fill(device.Raster());
    device.DrawText(SerifFont(-80, true), c.color, "I", TRect{0, 0, 120, 100});
    const TRaster raster = device.Raster();
    int exact = 0;
    for (int y = 0; y < raster.Height; ++y)
      for (int x = 0; x < raster.Width; ++x) {
        const uint8_t* pixel = raster.PixelAt(x, y);
        if (RGB(pixel[2], pixel[1], pixel[0]) == c.expected) ++exact;
      }
    EXPECT_GT(exact, 50) << std::hex << c.color;
  }
}

// The bitmap is screen-compatible: it measures as the display does, whatever font was
// selected on it before.
TEST(Win32BitmapDevice, MeasuresLikeTheDisplayAcrossFontChanges) {
  Win32BitmapDevice device(10, 10);
  Win32GraphicsPlatform display;
  const TFont small = SerifFont(-17, true);
  const TFont large = SerifFont(-40);
  const TSize first = device.TextExtent(small, "000");
  EXPECT_EQ(first, display.DisplayTextExtent(small, "000"));
  EXPECT_EQ(device.TextExtent(large, "000"), display.DisplayTextExtent(large, "000"));
  EXPECT_GT(device.TextExtent(large, "000").cx, first.cx);
  EXPECT_EQ(device.TextExtent(small, "000"), first);
}

}  // namespace
}  // namespace zorvel
