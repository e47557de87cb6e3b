/*
 * Checks the canvas's rectangles, fills and text on a fake device of 8 by 7 pixels. Most tests
 * draw through the fixture's Draw and compare the whole raster as rows of characters, so a stray
 * pixel anywhere fails them. The expected pictures follow GDI's rules for pens, exclusive edges
 * and empty rectangles.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/Canvas.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;
using fakes::FakeGraphicsPlatform;

// The raster as rows of '#' (pen colour), 'o' (brush colour) and '.' (untouched).
std::vector<std::string> Picture(FakeBitmapDevice& device, int width, int height, TColor pen, TColor brush) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const TColor c = device.PixelColor(x, y);
      // The pen is compared first, so the two colours must differ for the brush to show at all.
      row += c == pen ? '#' : c == brush ? 'o' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

struct CanvasFixture : ::testing::Test {
  FakeGraphicsPlatform platform;
  FakeBitmapDevice device{8, 7};
  TCanvas canvas{device, platform};

  // Draws over whatever the device already holds and returns the full raster, so a test that calls
  // it repeatedly has to clear the device in between.
  std::vector<std::string> Draw(int width, TBrushStyle brush, int x1, int y1, int x2, int y2) {
    canvas.Pen = {clRed, width};
    canvas.BrushStyle = brush;
    canvas.BrushColor = clBlue;
    canvas.Rectangle(x1, y1, x2, y2);
    return Picture(device, 8, 7, clRed, clBlue);
  }
};

TEST_F(CanvasFixture, OnePixelPenLeavesOutTheRightAndBottomEdges) {
  // Right 6 and bottom 5 are exclusive: the outline covers columns 1 to 5 and rows 1 to 4.
  EXPECT_EQ(
      Draw(1, TBrushStyle::bsClear, 1, 1, 6, 5),
      (std::vector<std::string>{"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........", "........"}));
}

// As GDI draws Rectangle(5,5,15,15) with a width-2 pen: columns 4,5 and 13,14.
TEST_F(CanvasFixture, TwoPixelPenStraddlesTheOutlineLikeGdi) {
  // The pen covers the outline's pixel and the one before it. The left edge at 2 takes columns 1
  // and 2, and the right edge, last column 6, takes 5 and 6.
  EXPECT_EQ(
      Draw(2, TBrushStyle::bsClear, 2, 2, 7, 6),
      (std::vector<std::string>{"........", ".######.", ".######.", ".##..##.", ".######.", ".######.", "........"}));
}

TEST_F(CanvasFixture, SolidBrushFillsTheInside) {
  EXPECT_EQ(
      Draw(1, TBrushStyle::bsSolid, 1, 1, 6, 5),
      (std::vector<std::string>{"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........", "........"}));
}

TEST_F(CanvasFixture, OutlinesAreClippedToTheRaster) {
  // Only the top edge at y 4 meets the raster, as rows 3 and 4; the other three edges fall
  // outside.
  EXPECT_EQ(
      Draw(2, TBrushStyle::bsClear, -3, 4, 20, 20),
      (std::vector<std::string>{"........", "........", "........", "########", "########", "........", "........"}));
}

// GDI draws nothing for a rectangle without width or height, whatever the pen and brush.
TEST_F(CanvasFixture, RectanglesWithoutWidthOrHeightDrawNothing) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // Besides plain lines and a point, the cases include reversed x values and a line that runs past
  // both sides.
  const Case cases[] = {{1, 3, 6, 3}, {2, 1, 2, 5}, {3, 3, 3, 3}, {6, 4, 1, 4}, {-2, 0, 20, 0}};
  const std::vector<std::string> untouched(7, "........");
  for (const auto& c : cases) {
    for (int width : {1, 2}) {
      for (TBrushStyle brush : {TBrushStyle::bsClear, TBrushStyle::bsSolid}) {
        // Clears the raster so that a pixel left by one combination is not blamed on the next.
        device.Fill(clBlack);
        EXPECT_EQ(Draw(width, brush, c.x1, c.y1, c.x2, c.y2), untouched)
            << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " pen " << width;
      }
    }
  }
}

TEST_F(CanvasFixture, PenAndBrushColoursMayBeSystemColours) {
  canvas.Pen = {clWindow, 1};
  canvas.BrushStyle = TBrushStyle::bsSolid;
  canvas.BrushColor = SystemColor(COLOR_BACKGROUND_INDEX);
  canvas.Rectangle(0, 0, 3, 3);
  EXPECT_EQ(device.PixelColor(0, 0), clWhite);
  EXPECT_EQ(device.PixelColor(1, 1), platform.ResolveColor(SystemColor(COLOR_BACKGROUND_INDEX)));
  // The rectangle reaches far past the raster and is cut at its last pixel, (7, 6).
  canvas.FillRect({5, 5, 50, 50});
  EXPECT_EQ(device.PixelColor(7, 6), platform.ResolveColor(SystemColor(COLOR_BACKGROUND_INDEX)));
  // Column 4 lies just left of the fill and keeps the device's initial black.
  EXPECT_EQ(device.PixelColor(4, 6), clBlack);
}

TEST_F(CanvasFixture, TextGoesToTheDeviceInTheCanvasFont) {
  canvas.Font.Height = -20;
  canvas.Font.Color = clRed;
  EXPECT_EQ(canvas.TextExtent("abc"), (TSize{21, 23}));
  canvas.DrawText("abc", {1, 2, 3, 4});
  // Stops the test before the element access below if nothing was drawn.
  ASSERT_EQ(device.Drawn.size(), 1u);
  EXPECT_EQ(device.Drawn[0].Text, "abc");
  EXPECT_EQ(device.Drawn[0].Cell, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(device.Drawn[0].Color, clRed);
  EXPECT_EQ(device.Drawn[0].Font, canvas.Font);
}

}  // namespace
}  // namespace zorvel
