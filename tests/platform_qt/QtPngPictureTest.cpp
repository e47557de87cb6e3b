#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstring>

#include "platform/qt/graphics/QtBitmapDevice.h"
#include "platform/qt/picture/QtPictureLoader.h"
#include "render/Error.h"

namespace zorvel {
namespace {

std::vector<uint8_t> Encoded(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return {data.begin(), data.end()};
}

// Every pixel different, so a row out of place or a swapped channel shows.
QImage Gradient(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + 3 * y) % 256));
  return image.convertToFormat(format);
}

std::vector<uint8_t> Drawn(IPicture& picture, int width, int height, const TRect& dest) {
  QtBitmapDevice canvas(width, height);
  picture.Draw(canvas, dest);
  const TRaster raster = canvas.Raster();
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), raster.PixelAt(0, y), raster.PixelAt(width, y));
  return pixels;
}

// An opaque PNG stretched is decoded row by row into the resampler; the same pixels
// read whole from a bitmap go through the same resampler, so the two canvases match to
// the byte, shrunk, enlarged, and partly off the canvas.
TEST(PngPicture, StretchedRowByRowAsTheWholePictureWouldBe) {
  for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Indexed8}) {
    const QImage image = Gradient(97, 61, format);
    auto png = DecodePicture("a.png", TPictureKind::Png, Encoded(image, "png"));
    auto bmp = DecodePicture("a.bmp", TPictureKind::Bitmap, Encoded(image, "bmp"));
    ASSERT_TRUE(png->Opaque());
    for (const TRect& dest : {TRect{0, 0, 40, 30}, TRect{0, 0, 150, 90}, TRect{-20, -35, 60, 45}}) {
      EXPECT_EQ(Drawn(*png, 50, 40, dest), Drawn(*bmp, 50, 40, dest)) << format << " " << dest.Right;
    }
  }
}

TEST(PngPicture, DamageAnywhereShowsAtTheCheckAndTheDraw) {
  std::vector<uint8_t> bytes = Encoded(Gradient(64, 64, QImage::Format_RGB888), "png");
  bytes.resize(bytes.size() * 2 / 3);
  auto picture = DecodePicture("cut.png", TPictureKind::Png, bytes);
  EXPECT_THAT([&] { picture->Check(); }, testing::ThrowsMessage<TError>(testing::HasSubstr("\"cut.png\"")));
  QtBitmapDevice canvas(20, 20);
  EXPECT_THROW(picture->Draw(canvas, {0, 0, 20, 20}), TError);
}

}  // namespace
}  // namespace zorvel
