/*
 * Composes a preview through the same ReadCalendarMarks and ComposeWallpaper that an install uses.
 * Compose supplies the background through a callback to Background, which reuses kept_ while its
 * key matches. It hands out a copy, so whatever is drawn on that leaves the kept bitmap untouched.
 */
#include "app/PreviewComposer.h"

#include <cstring>

#include "desktop/Background.h"

namespace zorvel {
namespace {

std::unique_ptr<IBitmapDevice> CopyBitmap(IBitmapDevice& source, IGraphicsPlatform& graphics) {
  const TRaster from = source.Raster();
  std::unique_ptr<IBitmapDevice> copy = graphics.CreateBitmap(from.Width, from.Height);
  const TRaster to = copy->Raster();
  // Three bytes a pixel: a row 1920 pixels wide is 5760 bytes. Rows are copied one by one through
  // PixelAt, so the two bitmaps need not have the same stride.
  const size_t rowBytes = static_cast<size_t>(from.Width) * 3;
  for (int y = 0; y < from.Height; ++y) std::memcpy(to.PixelAt(0, y), from.PixelAt(0, y), rowBytes);
  return copy;
}

}  // namespace

TPreviewComposer::TPreviewComposer(IGraphicsPlatform& graphics, ILocaleNames& names, TCalendarServices& calendars)
    : graphics_(graphics), names_(names), calendars_(calendars) {}

std::unique_ptr<IBitmapDevice> TPreviewComposer::Compose(const TPreviewRequest& request) {
  const TCalendarReading reading = ReadCalendarMarks(request.Style, request.Scene.Today, request.Calendars, calendars_,
                                                     TSubscriptionRead::KeptCopiesOnly);
  return ComposeWallpaper(request.Style, request.Scene, reading.Marks, graphics_, names_,
                          [&](const TCalendarStyle& style, IGraphicsPlatform&, TSize screen) {
                            return Background(request, style, screen);
                          });
}

std::unique_ptr<IBitmapDevice> TPreviewComposer::Background(const TPreviewRequest& request, const TCalendarStyle& style,
                                                            TSize screen) {
  // A style without a picture gets a null in the key, so a picture left in the request cannot
  // force a new background.
  const std::shared_ptr<IPicture> picture = style.Picture != nullptr ? request.Picture : nullptr;
  TBackgroundKey key{picture, style.PictureArrangement, style.PicturePosition, style.DesktopColor, screen};
  // An empty kept_ forces a render whatever the key says. That covers the first call and the call
  // after ComposeBackground threw, when the old bitmap is already gone but keptKey_ still
  // describes it.
  if (!kept_ || !(key == keptKey_)) {
    kept_.reset();  // the old one's memory back before the new one takes as much
    kept_ = ComposeBackground(style, graphics_, screen);
    keptKey_ = std::move(key);
  }
  return CopyBitmap(*kept_, graphics_);
}

}  // namespace zorvel
