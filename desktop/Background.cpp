#include "desktop/Background.h"

#include "desktop/Picture.h"
#include "desktop/PicturePlacement.h"
#include "render/RasterClip.h"

namespace zorvel {

std::unique_ptr<IBitmapDevice> ComposeBackground(const TCalendarStyle& style, IGraphicsPlatform& graphics,
                                                 TSize screen) {
  std::unique_ptr<IBitmapDevice> bitmap = graphics.CreateBitmap(screen.cx, screen.cy);
  // Under an opaque picture stretched over the screen the colour would never show: the
  // picture's draw is then the first to touch the bitmap's fresh pages.
  const IPicture* picture = style.Picture;
  const bool hidden = picture != nullptr && picture->Opaque() && style.PictureArrangement == paStretch &&
                      picture->Width() > 0 && picture->Height() > 0;
  if (!hidden)
    FillRasterRect(bitmap->Raster(), TRect{0, 0, screen.cx, screen.cy}, graphics.ResolveColor(style.DesktopColor));
  if (style.Picture != nullptr) PlacePicture(*bitmap, *style.Picture, style.PictureArrangement, style.PicturePosition);
  return bitmap;
}

}  // namespace zorvel
