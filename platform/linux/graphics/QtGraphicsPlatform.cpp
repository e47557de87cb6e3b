#include "platform/linux/graphics/QtGraphicsPlatform.h"

#include <QImage>

#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/graphics/QtFonts.h"

namespace zorvel {

std::unique_ptr<IBitmapDevice> QtGraphicsPlatform::CreateBitmap(int width, int height) {
  return std::make_unique<QtBitmapDevice>(width, height);
}

TSize QtGraphicsPlatform::DisplayTextExtent(const TFont& font, const std::string& text) {
  // The screen's stand-in: a raster of the screen's resolution, made for this one call
  // like the display device context it replaces.
  QImage screen(1, 1, QImage::Format_BGR888);
  SetScreenResolution(screen);
  return TextExtentOn(&screen, font, text);
}

TColor QtGraphicsPlatform::ResolveColor(TColor color) { return ResolveQtColor(color); }

}  // namespace zorvel
