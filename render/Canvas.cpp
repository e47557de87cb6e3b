/*
 * Draws filled and outlined rectangles straight into the bitmap's raster and leaves text to the
 * device. Pen and brush colours are resolved through the platform on each call, so system colours
 * work here.
 */
#include "render/Canvas.h"

#include <utility>

#include "render/RasterClip.h"

namespace zorvel {
namespace {

// The pixels a pen of the given width covers across a line through pixel `at`.
struct TBand {
  int First;
  int Last;
};

TBand PenBand(int at, int width) {
  // Width 2 at 10 covers 9 and 10; width 3 covers 9 to 11.
  const int first = at - width / 2;
  return {first, first + width - 1};
}

}  // namespace

TCanvas::TCanvas(IBitmapDevice& device, IGraphicsPlatform& platform) : device_(device), platform_(platform) {}

void TCanvas::FillRect(const TRect& rect) { FillRasterRect(Raster(), rect, platform_.ResolveColor(BrushColor)); }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // Corners may come in either order; a rectangle with no width or height draws nothing.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  const TRaster raster = Raster();
  // The fill goes first so that the outline stays visible over it.
  if (BrushStyle == TBrushStyle::bsSolid) FillRasterRect(raster, {x1, y1, x2, y2}, platform_.ResolveColor(BrushColor));
  const int width = Pen.Width < 1 ? 1 : Pen.Width;
  const TBand left = PenBand(x1, width), right = PenBand(x2 - 1, width);
  const TBand top = PenBand(y1, width), bottom = PenBand(y2 - 1, width);
  const TColor color = platform_.ResolveColor(Pen.Color);
  // The horizontal edges span the full outer width, which closes the corners; + 1 turns the band's
  // inclusive end into an exclusive one.
  FillRasterRect(raster, {left.First, top.First, right.Last + 1, top.Last + 1}, color);
  FillRasterRect(raster, {left.First, bottom.First, right.Last + 1, bottom.Last + 1}, color);
  FillRasterRect(raster, {left.First, top.First, left.Last + 1, bottom.Last + 1}, color);
  FillRasterRect(raster, {right.First, top.First, right.Last + 1, bottom.Last + 1}, color);
}

TSize TCanvas::TextExtent(const std::string& text) { return device_.TextExtent(Font, text); }

void TCanvas::DrawText(const std::string& text, const TRect& rect) { device_.DrawText(Font, Font.Color, text, rect); }

}  // namespace zorvel
