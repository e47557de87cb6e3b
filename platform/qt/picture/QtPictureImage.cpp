#include "platform/qt/picture/QtPictureImage.h"

#include <QPainter>
#include <algorithm>

#include "desktop/RowResampler.h"
#include "render/Error.h"

namespace zorvel {

namespace {

class TImagePicture : public IPicture {
 public:
  explicit TImagePicture(QImage image) : image_(std::move(image)) {}
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  bool Opaque() const override { return !image_.hasAlphaChannel(); }
  void Draw(IBitmapDevice& target, const TRect& dest) override { DrawQImage(target, dest, image_); }

 private:
  QImage image_;
};

// Scaled through the row resampler, a band of rows converted to the raster's order at a
// time: no copy of the picture at its new size, nor in another pixel format.
void StretchOpaque(const TRaster& raster, const TRect& dest, const QImage& image) {
  constexpr int kBand = 16;
  TRowResampler resampler(raster, {image.width(), image.height()}, dest);
  for (int top = resampler.FirstSourceRow(); top < resampler.EndSourceRow(); top += kBand) {
    const int rows = std::min(kBand, resampler.EndSourceRow() - top);
    const QImage band = image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < rows; ++y) resampler.PushRow(band.constScanLine(y));
  }
}

}  // namespace

void DrawQImage(IBitmapDevice& target, const TRect& dest, const QImage& image) {
  auto* canvas = static_cast<QImage*>(target.NativeHandle());
  const QSize size(dest.Right - dest.Left, dest.Bottom - dest.Top);
  if (!canvas || size.isEmpty() || image.isNull()) return;
  if (image.size() != size && !image.hasAlphaChannel()) return StretchOpaque(target.Raster(), dest, image);
  QPainter painter(canvas);
  const QPoint corner(dest.Left, dest.Top);
  if (image.size() == size) {
    painter.drawImage(corner, image);
  } else {
    // QImage::scaled averages whole areas when shrinking, where the painter's bilinear
    // filter would skip pixels and shimmer.
    painter.drawImage(corner, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}

std::unique_ptr<IPicture> MakeImagePicture(QImage image) { return std::make_unique<TImagePicture>(std::move(image)); }

}  // namespace zorvel
