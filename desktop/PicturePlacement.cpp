#include "desktop/PicturePlacement.h"

#include <algorithm>
#include <cstring>

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

// Integer division truncates toward zero, so an odd leftover (or an odd cut, when the
// picture is larger than the canvas) falls on the right or bottom side.
int Half(int value) { return value / 2; }

TRect RectAt(int x, int y, int width, int height) { return TRect{x, y, x + width, y + height}; }

// Doubles the copied span each time: a few large copies even for a tiny tile.
void RepeatBytes(uint8_t* start, size_t filled, size_t total) {
  if (filled == 0) return;
  while (filled < total) {
    const size_t count = std::min(filled, total - filled);
    std::memcpy(start + filled, start, count);
    filled += count;
  }
}

// The picture is drawn once, at (0, 0), and its pixels copied over the rest of the
// canvas. Every copy would come out the same from another draw, transparent parts too:
// under each of them lies the same plain desktop colour.
void DrawTiles(IBitmapDevice& target, IPicture& picture, TSize canvas) {
  const TSize tile{std::min(picture.Width(), canvas.cx), std::min(picture.Height(), canvas.cy)};
  picture.Draw(target, RectAt(0, 0, picture.Width(), picture.Height()));
  // Asked for after drawing: on Windows that waits for GDI's batched drawing to land.
  const TRaster raster = target.Raster();
  const size_t rowBytes = static_cast<size_t>(canvas.cx) * 3;
  for (int y = 0; y < tile.cy; ++y) RepeatBytes(raster.PixelAt(0, y), static_cast<size_t>(tile.cx) * 3, rowBytes);
  // Whole bands of rows, padding included, each a multiple of the tile's height.
  const size_t stride = static_cast<size_t>(raster.Stride);
  RepeatBytes(raster.Bits, tile.cy * stride, canvas.cy * stride);
}

}  // namespace

TPoint PictureCorner(TSize canvas, TSize picture, int position) {
  const int dx = canvas.cx - picture.cx;
  const int dy = canvas.cy - picture.cy;
  switch (position) {
    case pcCentre:
      return {Half(dx), Half(dy)};
    case pcTopLeft:
      return {0, 0};
    case pcTop:
      return {Half(dx), 0};
    case pcTopRight:
      return {dx, 0};
    case pcRight:
      return {dx, Half(dy)};
    case pcBottomRight:
      return {dx, dy};
    case pcBottom:
      return {Half(dx), dy};
    case pcBottomLeft:
      return {0, dy};
    case pcLeft:
      return {0, Half(dy)};
    default:
      return {0, 0};
  }
}

void PlacePicture(IBitmapDevice& target, IPicture& picture, int arrangement, int position) {
  const int w = picture.Width();
  const int h = picture.Height();
  // Tiling steps by the picture's size; without area there is nothing to show anyway.
  if (w <= 0 || h <= 0) return;
  const TRaster raster = target.Raster();
  const TSize canvas{raster.Width, raster.Height};
  switch (arrangement) {
    case paCentre: {
      const TPoint corner = PictureCorner(canvas, TSize{w, h}, position);
      picture.Draw(target, RectAt(corner.X, corner.Y, w, h));
      break;
    }
    case paTile:
      DrawTiles(target, picture, canvas);
      break;
    case paStretch:
      picture.Draw(target, RectAt(0, 0, canvas.cx, canvas.cy));
      break;
    default:
      break;
  }
}

}  // namespace zorvel
