#include "desktop/Background.h"

#include <cstring>

#include "desktop/Picture.h"
#include "desktop/PicturePlacement.h"

namespace zorvel {
namespace {

// The canvas can be 4K: one row is built pixel by pixel, the others are copies of it.
void FillRaster(const TRaster& raster, TColor color) {
  if (raster.Width <= 0 || raster.Height <= 0) return;
  uint8_t* first = raster.PixelAt(0, 0);
  for (int x = 0; x < raster.Width; ++x) {
    first[3 * x] = static_cast<uint8_t>(BlueOf(color));
    first[3 * x + 1] = static_cast<uint8_t>(GreenOf(color));
    first[3 * x + 2] = static_cast<uint8_t>(RedOf(color));
  }
  const size_t rowBytes = static_cast<size_t>(raster.Width) * 3;
  for (int y = 1; y < raster.Height; ++y) std::memcpy(raster.PixelAt(0, y), first, rowBytes);
}

}  // namespace

std::unique_ptr<IBitmapDevice> ComposeBackground(const TCalendarStyle& style, IGraphicsPlatform& graphics,
                                                 TSize screen) {
  std::unique_ptr<IBitmapDevice> bitmap = graphics.CreateBitmap(screen.cx, screen.cy);
  FillRaster(bitmap->Raster(), graphics.ResolveColor(style.DesktopColor));
  if (style.Picture != nullptr) PlacePicture(*bitmap, *style.Picture, style.PictureArrangement, style.PicturePosition);
  return bitmap;
}

}  // namespace zorvel
