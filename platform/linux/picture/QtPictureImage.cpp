#include "platform/linux/picture/QtPictureImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "base/Error.h"
#include "desktop/AlphaBlend.h"
#include "desktop/RowResampler.h"
#include "render/RasterClip.h"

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

// Translucent pixels are blended by our own arithmetic, the one the Windows build uses,
// over what the canvas holds (the desktop colour): Qt's premultiplied order on a
// little-endian machine is blue, green, red, alpha, as the blend takes it.
void BlendTranslucent(const TRaster& raster, const TRect& dest, const QImage& image) {
  const TRect visible = ClipToRaster(raster, dest);
  if (visible.Right <= visible.Left || visible.Bottom <= visible.Top) return;
  const QSize size(dest.Right - dest.Left, dest.Bottom - dest.Top);
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // QImage::scaled averages whole areas when shrinking, where a bilinear filter would
  // skip pixels and shimmer.
  if (pixels.size() != size) pixels = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  BlendPremultiplied(raster, pixels.constBits(), static_cast<int>(pixels.bytesPerLine()),
                     TPoint{visible.Left - dest.Left, visible.Top - dest.Top}, visible);
}

}  // namespace

void DrawQImage(IBitmapDevice& target, const TRect& dest, const QImage& image) {
  auto* canvas = static_cast<QImage*>(target.NativeHandle());
  const QSize size(dest.Right - dest.Left, dest.Bottom - dest.Top);
  if (!canvas || size.isEmpty() || image.isNull()) return;
  if (image.hasAlphaChannel()) return BlendTranslucent(target.Raster(), dest, image);
  if (image.size() != size) return StretchOpaque(target.Raster(), dest, image);
  QPainter painter(canvas);
  painter.drawImage(QPoint(dest.Left, dest.Top), image);
}

QImage ReadWithQt(const std::vector<uint8_t>& bytes, const char* format, const char* invalid, int image) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  // WebP and TIFF come from plugins a system may lack: the message then says what is
  // missing, not that the file is bad.
  if (!QImageReader::supportedImageFormats().contains(format)) {
    throw TError(std::string("This system cannot read ") + format +
                 " pictures: Qt's image-format plugin for them is not installed");
  }
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  // The format is the extension's: when it cannot read the data, Qt must not go on to
  // guess another from the content.
  reader.setAutoDetectImageFormat(false);
  if (image > 0 && !reader.jumpToImage(image)) throw TError(invalid);
  QImage decoded = reader.read();
  if (decoded.isNull()) throw TError(invalid);
  // Qt keeps the palette a file declares, however short: pixels that index past it
  // would be read from beyond it when drawn. Black fills the rest.
  if (decoded.format() == QImage::Format_Indexed8 && decoded.colorCount() < 256) {
    QList<QRgb> table = decoded.colorTable();
    while (table.size() < 256) table.append(qRgb(0, 0, 0));
    decoded.setColorTable(table);
  }
  return decoded;
}

std::unique_ptr<IPicture> MakeImagePicture(QImage image) { return std::make_unique<TImagePicture>(std::move(image)); }

}  // namespace zorvel
