#include "desktop/Background.h"

#include "desktop/Picture.h"
#include "desktop/PicturePlacement.h"
#include "render/RasterClip.h"

namespace zorvel {

std::unique_ptr<IBitmapDevice> ComposeBackground(const TCalendarStyle& style, IGraphicsPlatform& graphics,
                                                 TSize screen) {
  std::unique_ptr<IBitmapDevice> bitmap = graphics.CreateBitmap(screen.cx, screen.cy);
  FillRasterRect(bitmap->Raster(), TRect{0, 0, screen.cx, screen.cy}, graphics.ResolveColor(style.DesktopColor));
  if (style.Picture != nullptr) PlacePicture(*bitmap, *style.Picture, style.PictureArrangement, style.PicturePosition);
  return bitmap;
}

}  // namespace zorvel
