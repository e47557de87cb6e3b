/*
 * Checks the Qt bitmap device from both of its sides: the raw raster that callers read and write,
 * and the QImage behind NativeHandle, which must be the same memory. The text tests fill the
 * raster with one background colour through Paint, draw, and then let CountChanged sort the pixels
 * that no longer have that colour into inside and outside the cell. Painting has to come before
 * drawing, since the counts mean something only against a uniform ground.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/linux/graphics/QtBitmapDevice.h"
#include "render/Color.h"

namespace zorvel {
namespace {

constexpr uint8_t kBackground[3] = {10, 20, 30};  // blue, green, red

void Paint(TRaster raster) {
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x) std::copy(kBackground, kBackground + 3, raster.PixelAt(x, y));
}

bool IsBackground(const TRaster& raster, int x, int y) {
  const uint8_t* p = raster.PixelAt(x, y);
  return p[0] == kBackground[0] && p[1] == kBackground[1] && p[2] == kBackground[2];
}

struct TChangedPixels {
  int Inside = 0;
  int Outside = 0;
};

// The cell is half-open: Right and Bottom are the first column and row past it, so {20, 10, 100,
// 70} takes in x 20 to 99 and y 10 to 69. With a cell that has no area, every changed pixel counts
// as outside.
TChangedPixels CountChanged(const TRaster& raster, const TRect& cell) {
  TChangedPixels changed;
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x) {
      if (IsBackground(raster, x, y)) continue;
      bool inside = x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
      ++(inside ? changed.Inside : changed.Outside);
    }
  return changed;
}

TFont SerifFont(int height) {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = height;
  font.Bold = true;
  return font;
}

TEST(QtBitmapDevice, RasterAndImageShareTheSameBytes) {
  // At three bytes a pixel these widths need 3, 6, 9, 15 and 99 bytes a row. None is a multiple of
  // 4, so a stride without padding would fail the first check.
  for (int width : {1, 2, 3, 5, 33}) {
    QtBitmapDevice device(width, 4);
    TRaster raster = device.Raster();
    auto* image = static_cast<QImage*>(device.NativeHandle());
    EXPECT_EQ(raster.Stride % 4, 0) << width;
    EXPECT_EQ(raster.Stride, image->bytesPerLine()) << width;
    EXPECT_EQ(image->constBits(), raster.Bits) << width;
    EXPECT_EQ(image->format(), QImage::Format_BGR888);
    EXPECT_EQ(image->logicalDpiX(), 96);
  }
}

TEST(QtBitmapDevice, RasterBytesAreBlueGreenRedTopDown) {
  QtBitmapDevice device(3, 2);
  // The last pixel of the lower row: in a bottom-up raster it would turn up in the image at row 0.
  uint8_t* pixel = device.Raster().PixelAt(2, 1);
  pixel[0] = 200;  // blue
  pixel[1] = 100;  // green
  pixel[2] = 50;   // red
  auto* image = static_cast<QImage*>(device.NativeHandle());
  EXPECT_EQ(image->pixelColor(2, 1), QColor(50, 100, 200));
}

TEST(QtBitmapDevice, DrawTextChangesOnlyTheCellAndLeavesTheBackgroundBetweenGlyphs) {
  QtBitmapDevice device(120, 80);
  Paint(device.Raster());
  TRect cell{20, 10, 100, 70};
  device.DrawText(SerifFont(-30), clRed, "Ж", cell);
  TRaster raster = device.Raster();
  TChangedPixels changed = CountChanged(raster, cell);
  EXPECT_GT(changed.Inside, 20);
  EXPECT_EQ(changed.Outside, 0);
  // Transparent background: the cell's corners keep the picture under the text.
  EXPECT_TRUE(IsBackground(raster, cell.Left, cell.Top));
  EXPECT_TRUE(IsBackground(raster, cell.Right - 1, cell.Bottom - 1));
  // Drawn in the text colour, centred: the middle of the letter's stem row is red.
  bool sawRed = false;
  for (int x = cell.Left; x < cell.Right; ++x) {
    // Row 40 lies halfway between Top 10 and Bottom 70. One pixel of pure red is enough, as the
    // smoothed edges of a glyph may blend with the background.
    const uint8_t* p = raster.PixelAt(x, 40);
    sawRed |= p[2] == 255 && p[1] == 0 && p[0] == 0;
  }
  EXPECT_TRUE(sawRed);
}

TEST(QtBitmapDevice, TextLargerThanItsCellIsClippedToIt) {
  QtBitmapDevice device(100, 100);
  Paint(device.Raster());
  TRect cell{40, 40, 60, 55};
  device.DrawText(SerifFont(-60), clWhite, "WWWW", cell);
  TChangedPixels changed = CountChanged(device.Raster(), cell);
  EXPECT_GT(changed.Inside, 0);
  EXPECT_EQ(changed.Outside, 0);
}

TEST(QtBitmapDevice, CellWithoutAreaShowsNoText) {
  QtBitmapDevice device(60, 60);
  Paint(device.Raster());
  for (TRect cell : {TRect{10, 30, 50, 30}, TRect{30, 10, 30, 50}, TRect{50, 50, 10, 10}}) {
    // The three cells have no height, no width, and edges in reverse order. The raster is painted
    // once for all of them.
    device.DrawText(SerifFont(-20), clWhite, "00", cell);
    // An empty cell makes CountChanged report every changed pixel as outside, so this covers the
    // whole bitmap.
    EXPECT_EQ(CountChanged(device.Raster(), {0, 0, 0, 0}).Outside, 0);
  }
}

}  // namespace
}  // namespace zorvel
