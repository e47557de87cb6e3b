#pragma once
#include <QImage>
#include <cstdint>

#include "platform/linux/system/HugePageBuffer.h"
#include "render/BitmapDevice.h"

namespace zorvel {

// A 24-bit bitmap whose bytes are both our raster and the pixels of a QImage, so our
// fills and Qt's text land in the same picture without copying.
class QtBitmapDevice : public IBitmapDevice {
 public:
  QtBitmapDevice(int width, int height);
  QtBitmapDevice(const QtBitmapDevice&) = delete;
  QtBitmapDevice& operator=(const QtBitmapDevice&) = delete;

  TRaster Raster() override;
  TSize TextExtent(const TFont& font, const std::string& text) override;
  void DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) override;
  void* NativeHandle() override;  // the QImage*

 private:
  int width_;
  int height_;
  int stride_;
  THugePageBuffer bits_;  // the screen-sized canvas is the install's largest buffer
  QImage image_;
};

}  // namespace zorvel
