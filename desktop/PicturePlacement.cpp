#include "desktop/PicturePlacement.h"

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

// Integer division truncates toward zero, so an odd leftover (or an odd cut, when the
// picture is larger than the canvas) falls on the right or bottom side.
int Half(int value) { return value / 2; }

TRect RectAt(int x, int y, int width, int height) { return TRect{x, y, x + width, y + height}; }

void DrawTiles(IBitmapDevice& target, IPicture& picture, TSize canvas) {
  const int w = picture.Width();
  const int h = picture.Height();
  for (int y = 0; y < canvas.cy; y += h) {
    for (int x = 0; x < canvas.cx; x += w) picture.Draw(target, RectAt(x, y, w, h));
  }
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
