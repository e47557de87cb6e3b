#include "platform/linux/graphics/QtBitmapDevice.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/graphics/QtFonts.h"
#include "render/Raster.h"

namespace zorvel {

QtBitmapDevice::QtBitmapDevice(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(RasterStride(width_)),
      bits_(static_cast<size_t>(stride_) * height_),
      // Format_BGR888 keeps the bytes in the order of a Windows DIB and a BMP file.
      image_(bits_.data(), width_, height_, stride_, QImage::Format_BGR888) {
  SetScreenResolution(image_);
}

TRaster QtBitmapDevice::Raster() { return {bits_.data(), width_, height_, stride_}; }

TSize QtBitmapDevice::TextExtent(const TFont& font, const std::string& text) {
  return TextExtentOn(&image_, font, text);
}

void QtBitmapDevice::DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) {
  // In 64 bits: a typed gap or margin near the integer limits makes cells of any size.
  const int64_t width = int64_t{cell.Right} - cell.Left;
  const int64_t height = int64_t{cell.Bottom} - cell.Top;
  // An empty cell clips every glyph away, as DrawText does on Windows; a cell wider than
  // any raster has its centre far off the canvas.
  if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return;
  if (text.empty() || image_.isNull()) return;
  const QRect box(cell.Left, cell.Top, static_cast<int>(width), static_cast<int>(height));
  QPainter painter(&image_);
  painter.setFont(ToQFont(font, &image_));
  painter.setPen(ToQColor(color));
  painter.setBackgroundMode(Qt::TransparentMode);
  // Without Qt::TextDontClip, drawing into a rectangle clips to it as DrawText does.
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(text));
}

void* QtBitmapDevice::NativeHandle() { return &image_; }

}  // namespace zorvel
