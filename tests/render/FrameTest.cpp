/*
 * Draws frames round a filled cell on an in-memory bitmap and compares the result pixel by pixel,
 * as rows of characters. A helper paints the cell, runs DrawFrame and turns each pixel into a
 * character, so an expected frame can be read as a picture. A separate test checks that the canvas
 * comes back with the pen and brush it had before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/Blend.h"
#include "render/CalendarStyle.h"
#include "render/Frame.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;
using fakes::FakeGraphicsPlatform;

constexpr TColor kFill = RGBColor(0, 160, 0);
constexpr TRect kCell{3, 3, 7, 7};

// A white 10 x 10 raster whose cell (3,3)-(7,7) is filled, framed in red with the brush
// clear, drawn as rows of '#' (frame), 'g' (fill) and '.' (untouched).
std::vector<std::string> FramedCell(int kind, int penWidth = 1) {
  // The fill is blended with 0 and must land as exactly kFill: the loop below compares colours for
  // equality, so a partly blended pixel would print as '.'.
  FakeGraphicsPlatform platform;
  FakeBitmapDevice device(10, 10);
  device.Fill(clWhite);
  TCanvas canvas(device, platform);
  canvas.BrushStyle = TBrushStyle::bsClear;
  canvas.Pen = {clRed, penWidth};
  BlendRect(device.Raster(), kCell, kFill, 0);
  DrawFrame(canvas, kCell, kind);
  std::vector<std::string> rows;
  for (int y = 0; y < 10; ++y) {
    std::string row;
    for (int x = 0; x < 10; ++x) {
      const TColor c = device.PixelColor(x, y);
      row += c == clRed ? '#' : c == kFill ? 'g' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// The right and bottom edges of kCell are exclusive, so (3,3)-(7,7) covers pixels 3 to 6, a 4 x 4
// block.
const std::vector<std::string> kUnframed = {"..........", "..........", "..........", "...gggg...", "...gggg...",
                                            "...gggg...", "...gggg...", "..........", "..........", ".........."};

TEST(Frame, RingsOfEachKind) {
  struct Case {
    int kind;
    std::vector<std::string> rows;
  };
  // The wide frame is not symmetric about the cell. The outline grown by one pixel runs through 2
  // and 7, and the two-pixel pen covers 1-2 and 6-7, so the cell loses its last row and column but
  // keeps its first. Kinds outside the known ones, -1 and 4, draw nothing.
  const Case cases[] = {
      {fkNarrow,
       {"..........", "..........", "..........", "...####...", "...#gg#...", "...#gg#...", "...####...", "..........",
        "..........", ".........."}},
      // Two pixels thick, straddling the grown outline the way GDI's wide pen does.
      {fkWide,
       {"..........", ".#######..", ".#######..", ".##ggg##..", ".##ggg##..", ".##ggg##..", ".#######..", ".#######..",
        "..........", ".........."}},
      // The cell's own outer ring keeps its fill between the two outlines.
      {fkDouble,
       {"..........", "..........", "..######..", "..#gggg#..", "..#g##g#..", "..#g##g#..", "..#gggg#..", "..######..",
        "..........", ".........."}},
      {fkNone, kUnframed},
      {-1, kUnframed},
      {4, kUnframed},
  };
  for (const auto& c : cases) EXPECT_EQ(FramedCell(c.kind), c.rows) << "kind " << c.kind;
}

TEST(Frame, DoubleFrameIsThinWhateverThePen) { EXPECT_EQ(FramedCell(fkDouble, 3), FramedCell(fkDouble, 1)); }

// The brush is left at its default here, unlike in FramedCell, so a brush style changed for
// drawing and not put back would show too.
TEST(Frame, PenWidthIsRestoredForEveryKind) {
  for (int width : {1, 3}) {
    for (int kind : {-1, 0, 1, 2, 3, 9}) {
      FakeGraphicsPlatform platform;
      FakeBitmapDevice device(10, 10);
      TCanvas canvas(device, platform);
      canvas.Pen = {clRed, width};
      DrawFrame(canvas, kCell, kind);
      EXPECT_EQ(canvas.Pen.Width, width) << "kind " << kind;
      EXPECT_EQ(canvas.Pen.Color, clRed);
      EXPECT_EQ(canvas.BrushStyle, TBrushStyle::bsSolid);
    }
  }
}

}  // namespace
}  // namespace zorvel
