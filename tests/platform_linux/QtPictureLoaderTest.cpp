#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "base/Error.h"
#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtJpegDecoder.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/picture/WmfPicture.h"
#include "tests/fuzz/IconBytes.h"
#include "tests/fuzz/MetafileBytes.h"
#include "tests/platform_linux/JpegBytes.h"
#include "tests/platform_linux/PictureFiles.h"

namespace zorvel {
namespace {

using testing::HasSubstr;

// A JPEG of one flat colour.
std::vector<uint8_t> FlatJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b, bool progressive = false) {
  TJpegOptions options;
  options.Quality = 95;
  options.Progressive = progressive;
  return EncodeJpeg(
      width, height,
      [=](int, int, uint8_t* samples) {
        samples[0] = r;
        samples[1] = g;
        samples[2] = b;
      },
      options);
}

// The same file with the frame header claiming another size.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> jpeg, int width, int height) {
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      break;
    }
  return jpeg;
}

// A placeable metafile of 100 x 50 pixels at 96 dpi: one rectangle filled red.
std::vector<uint8_t> RedRectangleWmf() {
  return WmfBytes(100, 50,
                  {
                      {0x02FC, 0, 0x00FF, 0x0000, 0},  // CreateBrushIndirect: solid, RGB(255, 0, 0)
                      {0x012D, 0},                     // SelectObject
                      {0x041B, 50, 100, 0, 0},         // Rectangle
                  });
}

std::string LoadError(const std::string& path) {
  try {
    QtPictureLoader().LoadPicture(path);
  } catch (const TError& error) {
    return error.what();
  }
  return "no error";
}

// Blue, green, red as the raster holds them.
std::vector<int> PixelAt(QtBitmapDevice& device, int x, int y) {
  const uint8_t* p = device.Raster().PixelAt(x, y);
  return {p[0], p[1], p[2]};
}

MATCHER_P3(NearBgr, b, g, r, "") {
  return std::abs(arg[0] - b) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - r) <= 3;
}

TEST(QtJpegDecoderTest, NaturalSizeDecode) {
  const auto jpeg = FlatJpeg(64, 48, 200, 100, 50);
  EXPECT_EQ(ReadJpegSize(jpeg, "a.jpg"), (TSize{64, 48}));
  std::vector<int> rows;
  std::vector<int> pixel;
  const TSize size = DecodeJpegRows(jpeg, "a.jpg", 8, {0, 0, 64, 48}, [&](int y, const uint8_t* bgr) {
    rows.push_back(y);
    if (y == 20) pixel.assign(bgr + 30 * 3, bgr + 31 * 3);
  });
  EXPECT_EQ(size, (TSize{64, 48}));
  EXPECT_EQ(rows.size(), 48u);
  EXPECT_THAT(pixel, NearBgr(50, 100, 200));
}

TEST(QtJpegDecoderTest, DecodesAtTheLeastScaleThatCoversItsPlace) {
  struct TCase {
    TSize Natural;
    TSize Place;
    TSize Decoded;
  };
  const TCase cases[] = {
      {{800, 600}, {100, 75}, {100, 75}},      // 1/8
      {{800, 600}, {101, 75}, {200, 150}},     // 2/8: 1/8 would be one column short
      {{800, 600}, {300, 20}, {300, 225}},     // 3/8, set by the wider side
      {{800, 600}, {800, 600}, {800, 600}},    // natural size
      {{800, 600}, {1920, 1080}, {800, 600}},  // larger than the picture: no upscaling in the decoder
      {{801, 601}, {101, 76}, {101, 76}},      // 1/8, as libjpeg rounds the sizes up
  };
  for (const TCase& c : cases) {
    const auto jpeg = FlatJpeg(c.Natural.cx, c.Natural.cy, 10, 20, 30);
    const int eighths = JpegScaleEighths(c.Natural, c.Place);
    // An empty window: libjpeg's own size comes back and nothing is decoded.
    EXPECT_EQ(DecodeJpegRows(jpeg, "a.jpg", eighths, {}, [](int, const uint8_t*) {}), c.Decoded) << c.Place.cx;
    EXPECT_EQ(JpegScaledSize(c.Natural, eighths), c.Decoded) << c.Place.cx;
  }
}

TEST(QtJpegDecoderTest, AbsurdHeaderSizeIsRefusedBeforeDecoding) {
  const std::string path = WriteFixture("huge.jpg", WithClaimedSize(FlatJpeg(16, 16, 1, 2, 3), 65000, 65000));
  EXPECT_EQ(LoadError(path), "Picture \"" + path + "\" is too large (65000 x 65000 pixels)");
  // Both sides allowed, but their pixels beyond what memory could hold.
  const std::string many = WriteFixture("many.jpg", WithClaimedSize(FlatJpeg(16, 16, 1, 2, 3), 20000, 10001));
  EXPECT_EQ(LoadError(many), "Picture \"" + many + "\" is too large (20000 x 10001 pixels)");
}

// A progressive file keeps every coefficient of the picture while it decodes: claimed
// at 108 M pixels, that is over 300 MB, refused; the same claim in one scan is decoded
// row by row and fails only where the data ends.
TEST(QtJpegDecoderTest, ProgressiveScansBeyondTheMemoryBudgetAreRefused) {
  const std::string progressive =
      WriteFixture("progressive.jpg", WithClaimedSize(FlatJpeg(16, 16, 1, 2, 3, true), 12000, 9000));
  EXPECT_EQ(LoadError(progressive),
            "The JPEG picture \"" + progressive + "\" cannot be read: its scans need more than 192 MiB of memory");
  const std::string baseline = WriteFixture("baseline.jpg", WithClaimedSize(FlatJpeg(16, 16, 1, 2, 3), 12000, 9000));
  EXPECT_THAT(LoadError(baseline), testing::Not(HasSubstr("memory")));
  EXPECT_EQ(QtPictureLoader().LoadPicture(WriteFixture("small.jpg", FlatJpeg(640, 480, 1, 2, 3, true)))->Width(), 640);
}

TEST(QtJpegDecoderTest, BrokenFilesAreClearErrors) {
  const auto jpeg = FlatJpeg(64, 64, 1, 2, 3);
  const std::vector<uint8_t> truncated(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
  const std::string cut = WriteFixture("cut.jpg", truncated);
  EXPECT_EQ(LoadError(cut), "The JPEG picture \"" + cut + "\" cannot be read: Premature end of JPEG file");
  const std::string text = WriteFixture("text.jpeg", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_THAT(LoadError(text), HasSubstr("The JPEG picture \"" + text + "\" cannot be read: Not a JPEG file"));
  const std::string empty = WriteFixture("empty.jpg", {});
  EXPECT_EQ(LoadError(empty), "The JPEG picture \"" + empty + "\" cannot be read: Empty input file");
}

// Loaded unchecked, a JPEG cut short loads; its damage shows at the first draw that
// reaches the cut, or at the check, which a draw of its top part does not stand for.
TEST(QtJpegDecoderTest, AnUncheckedJpegShowsItsDamageWhenReadThrough) {
  // Busy, so that most of the file is picture data and the cut falls low in the picture.
  const auto jpeg = EncodeJpeg(64, 64, [](int x, int y, uint8_t* rgb) {
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>((x * 37 + y * 101 + c * 53) * 7919 % 251);
  });
  const std::string cut = WriteFixture("cut.jpg", {jpeg.begin(), jpeg.begin() + jpeg.size() * 3 / 4});
  const std::string premature = "The JPEG picture \"" + cut + "\" cannot be read: Premature end of JPEG file";
  auto picture = QtPictureLoader().LoadPictureUnchecked(cut);
  EXPECT_EQ(picture->Width(), 64);
  QtBitmapDevice strip(64, 16);
  EXPECT_NO_THROW(picture->Draw(strip, {0, 0, 64, 64}));
  EXPECT_THAT([&] { picture->Check(); }, testing::ThrowsMessage<TError>(premature));
  QtBitmapDevice small(20, 20);
  EXPECT_THAT([&] { picture->Draw(small, {0, 0, 20, 20}); }, testing::ThrowsMessage<TError>(premature));
}

TEST(QtPictureLoaderTest, KindsItCannotReadAreNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"/nowhere/photo.heic", "Unknown picture file extension (.heic)"},
      {"/nowhere/README", "Unknown picture file extension (.)"},
      {"/nowhere/photo.PSD", "Unknown picture file extension (.PSD)"},
      {"/nowhere/gone.bmp", "Cannot open file \"/nowhere/gone.bmp\". " + std::string(std::strerror(ENOENT))},
  };
  for (const auto& [path, message] : cases) EXPECT_EQ(LoadError(path), message);
  EXPECT_EQ(LoadError(WriteFixture("bad.bmp", {'B', 'M', 0})), "Bitmap image is not valid");
}

TEST(QtPictureLoaderTest, JpegStretchedIntoItsPlace) {
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("flat.JPG", FlatJpeg(40, 30, 200, 100, 50)));
  EXPECT_EQ(picture->Width(), 40);
  EXPECT_EQ(picture->Height(), 30);
  QtBitmapDevice device(100, 60);
  picture->Draw(device, {10, 5, 90, 55});
  EXPECT_THAT(PixelAt(device, 50, 30), NearBgr(50, 100, 200));
  EXPECT_THAT(PixelAt(device, 5, 30), NearBgr(0, 0, 0));  // outside the place: untouched
}

TEST(QtPictureLoaderTest, IconTransparencyLeavesTheBackground) {
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) icon.setPixelColor(x, y, QColor(0, 0, 255));
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("dot.ico", QtEncoded(icon, "ico")));
  QtBitmapDevice device(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) device.Raster().PixelAt(x, y)[2] = 255;  // red background
  picture->Draw(device, {0, 0, 16, 16});
  EXPECT_THAT(PixelAt(device, 1, 1), NearBgr(0, 0, 255));
  EXPECT_THAT(PixelAt(device, 8, 8), NearBgr(255, 0, 0));
}

TEST(QtPictureLoaderTest, BitmapAtNaturalSizeIsExact) {
  QImage bitmap(3, 2, QImage::Format_RGB888);
  bitmap.fill(QColor(1, 2, 3));
  bitmap.setPixelColor(2, 1, QColor(250, 128, 7));
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("tiny.bmp", QtEncoded(bitmap, "bmp")));
  QtBitmapDevice device(5, 4);
  picture->Draw(device, {1, 1, 4, 3});
  EXPECT_EQ(PixelAt(device, 1, 1), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(PixelAt(device, 3, 2), (std::vector<int>{7, 128, 250}));
  EXPECT_EQ(PixelAt(device, 4, 3), (std::vector<int>{0, 0, 0}));
}

// Opaque pictures of every pixel format shrink by area averaging: each output pixel is
// the mean of the 2 x 2 block it covers, whatever format Qt read the file into.
TEST(QtPictureLoaderTest, StretchedOpaqueBitmapAveragesItsPixels) {
  QImage bitmap(4, 2, QImage::Format_RGB32);
  const QColor colours[2][4] = {{{10, 20, 30}, {30, 40, 50}, {200, 0, 100}, {100, 50, 0}},
                                {{50, 60, 70}, {70, 80, 90}, {0, 250, 100}, {100, 0, 0}}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) bitmap.setPixelColor(x, y, colours[y][x]);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
    SCOPED_TRACE(format);
    auto picture =
        QtPictureLoader().LoadPicture(WriteFixture("blocks.bmp", QtEncoded(bitmap.convertToFormat(format), "bmp")));
    QtBitmapDevice device(3, 1);
    picture->Draw(device, {1, 0, 3, 1});
    EXPECT_EQ(PixelAt(device, 0, 0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(PixelAt(device, 1, 0), (std::vector<int>{60, 50, 40}));
    EXPECT_EQ(PixelAt(device, 2, 0), (std::vector<int>{50, 75, 100}));
  }
}

// A palette of one red entry and pixels that index 0 and 3: the second is black, never
// whatever lies past the palette.
TEST(QtPictureLoaderTest, BitmapIndexBeyondItsPaletteIsBlack) {
  const std::vector<uint8_t> bmp = {'B', 'M', 62,  0, 0, 0, 0, 0, 0, 0, 58, 0, 0, 0,  // file header, pixels at 58
                                    40,  0,   0,   0, 2, 0, 0, 0, 1, 0, 0,  0, 1, 0, 8, 0,
                                    0,   0,   0,   0, 4, 0, 0, 0,                           // 2 x 1, 8 bits
                                    0,   0,   0,   0, 0, 0, 0, 0, 1, 0, 0,  0, 0, 0, 0, 0,  // one colour
                                    0,   0,   255, 0,                                       // red
                                    0,   3,   0,   0};                                      // indices 0 and 3
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("short-palette.bmp", bmp));
  QtBitmapDevice device(2, 1);
  for (int x = 0; x < 2; ++x) device.Raster().PixelAt(x, 0)[1] = 255;  // green underneath
  picture->Draw(device, {0, 0, 2, 1});
  EXPECT_EQ(PixelAt(device, 0, 0), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(PixelAt(device, 1, 0), (std::vector<int>{0, 0, 0}));
}

TEST(QtPictureLoaderTest, OldMetafileIsRendered) {
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("box.wmf", RedRectangleWmf()));
  EXPECT_EQ(picture->Width(), 100);
  EXPECT_EQ(picture->Height(), 50);
  QtBitmapDevice device(100, 50);
  picture->Draw(device, {0, 0, 100, 50});
  EXPECT_THAT(PixelAt(device, 50, 25), NearBgr(0, 0, 255));
  const std::string junk = WriteFixture("junk.wmf", {1, 2, 3, 4});
  EXPECT_EQ(LoadError(junk), "Picture \"" + junk + "\" is damaged or not a metafile.");
}

// Pens as wide as the picture's narrower side are drawn; a wider one (a player draws it point by point,
// for minutes) is refused before any drawing.
TEST(QtPictureLoaderTest, MetafilePenWiderThanThePictureIsRefused) {
  auto shapes = [](int pen) {
    return WmfBytes(60, 40, {{0x02FA, 0, pen, 0, 0, 0}, {0x012D, 0}, {0x0418, 38, 58, 2, 2}});
  };
  EXPECT_EQ(QtPictureLoader().LoadPicture(WriteFixture("pen40.wmf", shapes(40)))->Width(), 60);
  const std::string wide = WriteFixture("pen41.wmf", shapes(41));
  EXPECT_EQ(LoadError(wide), "Picture \"" + wide + "\" draws with a pen wider than itself (41 units)");
}

// libwmf plays apart from us, so a file it would play for minutes is cut off.
TEST(QtPictureLoaderTest, MetafilePlayedPastItsTimeIsRefused) {
  const std::vector<uint8_t> box = RedRectangleWmf();
  EXPECT_EQ(RenderWmf(box, "box.wmf").size(), QSize(100, 50));
  try {
    RenderWmf(box, "box.wmf", TChildLimits{1, 0});
    ADD_FAILURE() << "no error";
  } catch (const TError& error) {
    EXPECT_STREQ(error.what(), "The metafile \"box.wmf\" takes too long to draw");
  }
}

TEST(QtPictureLoaderTest, EnhancedMetafileIsRendered) {
  // Red on the left, blue on the right: a picture drawn mirrored or stretched wrongly
  // shows the wrong colour at the probes.
  constexpr int32_t kNullPen = -0x7FFFFFF8;  // stock object 8
  const std::vector<std::vector<int32_t>> records = {
      {39, 1, 0, 0x0000FF, 0}, {37, 1}, {37, kNullPen},      {43, 0, 0, 30, 40},
      {39, 2, 0, 0xFF0000, 0}, {37, 2}, {43, 30, 0, 60, 40},
  };
  // In a locale whose decimal separator is a comma, as the program runs in Russia.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const bool russian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("halves.emf", EmfBytes(60, 40, records)));
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_TRUE(russian) << "no ru_RU.UTF-8 locale: scripts/install-deps.sh makes it";
  EXPECT_EQ(picture->Width(), 60);
  EXPECT_EQ(picture->Height(), 40);
  QtBitmapDevice device(120, 40);
  picture->Draw(device, {0, 0, 60, 40});
  picture->Draw(device, {60, 0, 120, 40});
  EXPECT_THAT(PixelAt(device, 10, 20), NearBgr(0, 0, 255));
  EXPECT_THAT(PixelAt(device, 50, 20), NearBgr(255, 0, 0));
  EXPECT_THAT(PixelAt(device, 70, 20), NearBgr(0, 0, 255));
  const std::string junk = WriteFixture("junk.emf", std::vector<uint8_t>(300, 0x5A));
  EXPECT_EQ(LoadError(junk), "Picture \"" + junk + "\" is damaged or not a metafile.");
}

// As on Windows: the largest image, wherever it stands in the directory.
TEST(QtPictureLoaderTest, IconShowsItsLargestImage) {
  const auto icon = IconBytes({{16, 255, 0, 0}, {256, 0, 0, 255}, {48, 0, 255, 0}});
  auto picture = QtPictureLoader().LoadPicture(WriteFixture("sizes.ico", icon));
  EXPECT_EQ(picture->Width(), 256);
  EXPECT_EQ(picture->Height(), 256);
  QtBitmapDevice device(256, 256);
  picture->Draw(device, {0, 0, 256, 256});
  EXPECT_THAT(PixelAt(device, 128, 128), NearBgr(0, 0, 255));
}

// The file's own content never overrides its extension: Qt would read a GIF named .bmp.
TEST(QtPictureLoaderTest, ContentOfAnotherKindIsRefusedAsWindowsRefusesIt) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::green);
  const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0, 0, 0, ';'};
  EXPECT_EQ(LoadError(WriteFixture("gif.bmp", gif)), "Bitmap image is not valid");
  EXPECT_EQ(LoadError(WriteFixture("gif.ico", gif)), "Icon image is not valid");
  EXPECT_EQ(LoadError(WriteFixture("bmp.ico", QtEncoded(image, "bmp"))), "Icon image is not valid");
  const std::string png = WriteFixture("png.jpg", QtEncoded(image, "png"));
  EXPECT_EQ(LoadError(png), "The JPEG picture \"" + png + "\" cannot be read: Not a JPEG file");
}

// None of these may block, read without end or be read whole into memory.
TEST(QtPictureLoaderTest, OnlyRegularFilesOfSensibleSizeAreRead) {
  const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/special";
  std::filesystem::create_directories(folder + "/folder.bmp");
  std::filesystem::create_directories(folder + "/folder.png");
  const std::string fifo = folder + "/fifo.jpg";
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = folder + "/zero.bmp";
  std::filesystem::remove(zero);
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& path : {fifo, zero, folder + "/folder.bmp", folder + "/folder.png"})
    EXPECT_EQ(LoadError(path), "Cannot open file \"" + path + "\". It is not a regular file");
  // Beyond 2 and 4 GiB, sizes that once wrapped round as int; sparse, so they cost no disk.
  for (const uint64_t size : {3ull << 30, (5ull << 30) + 7}) {
    const std::string huge = folder + "/huge.ico";
    std::filesystem::remove(huge);
    std::filesystem::resize_file(WriteFixture("special/huge.ico", {0, 0, 1, 0, 1, 0}), size);
    EXPECT_EQ(LoadError(huge), "Picture \"" + huge + "\" is too large a file");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zorvel
