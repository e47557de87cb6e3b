#pragma once
#include "render/BitmapDevice.h"

namespace zorvel {

class Win32GraphicsPlatform : public IGraphicsPlatform {
 public:
  std::unique_ptr<IBitmapDevice> CreateBitmap(int width, int height) override;
  // Fails with "Canvas does not allow drawing" when the display cannot be opened.
  TSize DisplayTextExtent(const TFont& font, const std::string& text) override;
  TColor ResolveColor(TColor color) override;
};

}  // namespace zorvel
