#include "platform/qt/picture/QtPictureImage.h"

#include <QPainter>

#include "render/Error.h"

namespace zorvel {

namespace {

class TImagePicture : public IPicture {
 public:
  explicit TImagePicture(QImage image) : image_(std::move(image)) {}
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Draw(IBitmapDevice& target, const TRect& dest) override { DrawQImage(target, dest, image_); }

 private:
  QImage image_;
};

}  // namespace

void DrawQImage(IBitmapDevice& target, const TRect& dest, const QImage& image) {
  auto* canvas = static_cast<QImage*>(target.NativeHandle());
  const QSize size(dest.Right - dest.Left, dest.Bottom - dest.Top);
  if (!canvas || size.isEmpty() || image.isNull()) return;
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
