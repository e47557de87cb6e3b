#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdio>
#include <filesystem>

#include "base/Error.h"
#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "tests/platform_linux/PictureFiles.h"

namespace zorvel {
namespace {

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
    auto png = DecodePicture("a.png", TPictureKind::Png, QtEncoded(image, "png"));
    auto bmp = DecodePicture("a.bmp", TPictureKind::Bitmap, QtEncoded(image, "bmp"));
    ASSERT_TRUE(png->Opaque());
    for (const TRect& dest : {TRect{0, 0, 40, 30}, TRect{0, 0, 150, 90}, TRect{-20, -35, 60, 45}}) {
      EXPECT_EQ(Drawn(*png, 50, 40, dest), Drawn(*bmp, 50, 40, dest)) << format << " " << dest.Right;
    }
  }
}

TEST(PngPicture, DamageAnywhereShowsAtTheCheckAndTheDraw) {
  std::vector<uint8_t> bytes = QtEncoded(Gradient(64, 64, QImage::Format_RGB888), "png");
  bytes.resize(bytes.size() * 2 / 3);
  auto picture = DecodePicture("cut.png", TPictureKind::Png, bytes);
  EXPECT_THAT([&] { picture->Check(); }, testing::ThrowsMessage<TError>(testing::HasSubstr("\"cut.png\"")));
  QtBitmapDevice canvas(20, 20);
  EXPECT_THROW(picture->Draw(canvas, {0, 0, 20, 20}), TError);
}

// Grain on every pixel, so that the file is about as large as its pixels and is read
// from its file in many parts.
QImage Noise(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  uint32_t seed = 1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      image.setPixel(x, y, seed >> 8);
    }
  return image;
}

TEST(PngPicture, StreamedFromItsFileInPartsAsTheWholePictureWouldBe) {
  const QImage image = Noise(300, 200);
  const std::vector<uint8_t> png = QtEncoded(image, "png");
  ASSERT_GT(png.size(), 150'000u);
  auto fromFile = QtPictureLoader().LoadPicture(WriteFixture("noise.png", png));
  auto bmp = DecodePicture("a.bmp", TPictureKind::Bitmap, QtEncoded(image, "bmp"));
  for (const TRect& dest : {TRect{0, 0, 70, 45}, TRect{-10, -20, 400, 260}}) {
    EXPECT_EQ(Drawn(*fromFile, 90, 60, dest), Drawn(*bmp, 90, 60, dest)) << dest.Right;
  }
}

void SetModified(const std::string& path, timespec when) {
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A picture is read from the file it was opened as, for as long as it is kept. A file
// put in its place by a rename is not mixed in; one rewritten in place is refused with
// a clear message, at the check and at the draw, even when its size and time were kept
// and only its header tells (a wider picture would write past the rows made for the
// narrower one).
TEST(PngPicture, AFileChangedAfterItWasOpenedIsAClearError) {
  const QImage original = Gradient(80, 50, QImage::Format_RGB888);
  const std::vector<uint8_t> png = QtEncoded(original, "png");
  std::vector<uint8_t> wider = QtEncoded(Gradient(100, 30, QImage::Format_RGB888), "png");
  ASSERT_GE(png.size(), wider.size());
  wider.resize(png.size());  // past IEND, nothing more is read
  auto bmp = DecodePicture("a.bmp", TPictureKind::Bitmap, QtEncoded(original, "bmp"));
  const TRect dest{0, 0, 50, 30};

  const std::string renamed = WriteFixture("renamed.png", png);
  auto kept = QtPictureLoader().LoadPictureUnchecked(renamed);
  std::filesystem::rename(WriteFixture("other.png", wider), renamed);
  EXPECT_NO_THROW(kept->Check());
  EXPECT_EQ(Drawn(*kept, 50, 30, dest), Drawn(*bmp, 50, 30, dest));

  struct TChange {
    const char* Name;
    std::vector<uint8_t> Bytes;
    int LaterSeconds;  // its time of change then, from the one it had when opened
  };
  const TChange changes[] = {
      {"cut.png", {png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2)}, 0},
      {"rewritten.png", wider, 1},
      {"same-size-and-time.png", wider, 0},
  };
  for (const TChange& change : changes) {
    const std::string path = WriteFixture(change.Name, png);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    auto picture = QtPictureLoader().LoadPictureUnchecked(path);
    WriteFixture(change.Name, change.Bytes);  // the same file, cut and written again
    SetModified(path, {before.st_mtim.tv_sec + change.LaterSeconds, before.st_mtim.tv_nsec});
    const std::string message = "The PNG picture \"" + path + "\" cannot be read: The file changed after it was opened";
    EXPECT_THAT([&] { picture->Check(); }, testing::ThrowsMessage<TError>(message)) << change.Name;
    QtBitmapDevice canvas(50, 30);
    EXPECT_THAT([&] { picture->Draw(canvas, dest); }, testing::ThrowsMessage<TError>(message)) << change.Name;
  }
}

}  // namespace
}  // namespace zorvel
