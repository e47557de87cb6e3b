#pragma once
#include "platform/linux/graphics/QtFontDatabaseWarmUp.h"
#include "render/BitmapDevice.h"

namespace zorvel {

// Bitmaps, screen text measures and system colours from Qt. Needs a QGuiApplication.
class QtGraphicsPlatform : public IGraphicsPlatform {
 public:
  std::unique_ptr<IBitmapDevice> CreateBitmap(int width, int height) override;
  TSize DisplayTextExtent(const TFont& font, const std::string& text) override;
  TColor ResolveColor(TColor color) override;

 private:
  // The fonts are loaded while the platform's first user does other work.
  TFontDatabaseWarmUp fonts_;
};

}  // namespace zorvel
