/*
 * Checks how picture files are recognised, loaded, drawn and refused. Most tests write bytes into
 * a temporary folder, load them through the Win32 loader, draw onto a canvas filled with a green
 * ground and compare single pixels, so green left standing means nothing was painted there. The
 * failing cases compare error texts, with the file's path where the message carries it. The canvas
 * is shared state within a test: pixel checks read the one made last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/Error.h"
#include "desktop/PictureKind.h"
#include "desktop/PicturePlacement.h"
#include "platform/win32/graphics/Win32BitmapDevice.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#include "render/CalendarStyle.h"
#include "tests/fuzz/IconBytes.h"
#include "tests/fuzz/MetafileBytes.h"
#include "tests/platform_win32/Win32DesktopTestFiles.h"
#include "tests/platform_win32/Win32PictureFixtures.h"

namespace zorvel {
namespace {

constexpr TColor kGround = RGBColor(0, 200, 0);
constexpr TColor kRed = RGBColor(255, 0, 0);
constexpr TColor kBlue = RGBColor(0, 0, 255);

// Common ground of the drawing tests: a folder for the files, the current canvas, and pixel access
// in colours rather than bytes.
class PictureTest : public ::testing::Test {
 protected:
  // The name matters as much as the bytes, because its extension decides how the content is read.
  std::unique_ptr<IPicture> Load(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = folder_.File(name);
    WriteBytes(path, bytes);
    return Win32PictureLoader().LoadPicture(path);
  }
  // Only TError is turned into text; any other exception leaves the helper and fails the test. A
  // load that succeeds gives a text no expected message equals, so the failed comparison shows
  // what happened.
  std::string LoadError(const std::string& name, const std::vector<uint8_t>& bytes) {
    try {
      Load(name, bytes);
    } catch (const TError& error) {
      return error.what();
    }
    return "(no error)";
  }
  // A canvas of the ground colour with the picture drawn into `dest`.
  Win32BitmapDevice& Canvas(int width, int height) {
    // Replaces the previous canvas, so a reference obtained earlier must not be used after this.
    // To draw twice on the same canvas, pass *canvas_ the second time.
    canvas_ = std::make_unique<Win32BitmapDevice>(width, height);
    const TRaster raster = canvas_->Raster();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Set(raster, x, y, kGround);
    return *canvas_;
  }
  static void Set(const TRaster& raster, int x, int y, TColor color) {
    // Pixels lie in memory as blue, green, red; At reads them back in the same order.
    uint8_t* p = raster.PixelAt(x, y);
    p[0] = static_cast<uint8_t>(BlueOf(color));
    p[1] = static_cast<uint8_t>(GreenOf(color));
    p[2] = static_cast<uint8_t>(RedOf(color));
  }
  TColor At(int x, int y) const {
    const uint8_t* p = canvas_->Raster().PixelAt(x, y);
    return RGBColor(p[2], p[1], p[0]);
  }
  // JPEG is lossy: a colour within a few steps on each channel is the same colour.
  ::testing::AssertionResult Near(int x, int y, TColor expected, int tolerance = 0) const {
    // With the default tolerance of 0 the colours must be equal. A tolerance of 12 accepts red
    // values from 243 upwards for an expected 255.
    const TColor actual = At(x, y);
    if (std::abs(RedOf(actual) - RedOf(expected)) <= tolerance &&
        std::abs(GreenOf(actual) - GreenOf(expected)) <= tolerance &&
        std::abs(BlueOf(actual) - BlueOf(expected)) <= tolerance) {
      return ::testing::AssertionSuccess();
    }
    // The colours are printed in hexadecimal, but the coordinates go out before the switch and
    // stay decimal.
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << actual
                                         << ", expected " << expected;
  }

  TTempFolder folder_;
  std::unique_ptr<Win32BitmapDevice> canvas_;
};

TEST(PictureKind, ExtensionsInAnyCase) {
  struct Case {
    const char* Path;
    TPictureKind Kind;
  };
  for (const Case& c :
       {Case{"C:\\p\\a.jpg", TPictureKind::Jpeg}, Case{"a.JPEG", TPictureKind::Jpeg},
        Case{"a.Bmp", TPictureKind::Bitmap}, Case{"a.ICO", TPictureKind::Icon},
        Case{"x.y\\a.emf", TPictureKind::EnhancedMetafile}, Case{"a.WMF", TPictureKind::Metafile},
        Case{"a.PNG", TPictureKind::Png}, Case{"a.gif", TPictureKind::Gif}, Case{"a.WebP", TPictureKind::WebP},
        Case{"a.tif", TPictureKind::Tiff}, Case{"a.TIFF", TPictureKind::Tiff}}) {
    EXPECT_EQ(PictureKindOf(c.Path), c.Kind) << c.Path;
  }
}

TEST(PictureKind, UnknownExtensionIsNamedAsGiven) {
  struct Case {
    const char* Path;
    const char* Message;
  };
  // Only what follows the last dot of the file name counts: photo.jpg.psd is a .psd, and the dot
  // in the folder p.d is no extension. A name without one, or ending in a dot, is reported as a
  // bare dot.
  for (const Case& c : {Case{"C:\\p\\photo.HEIC", "Unknown picture file extension (.HEIC)"},
                        Case{"C:\\p\\photo.jpg.psd", "Unknown picture file extension (.psd)"},
                        Case{"C:\\p.d\\photo", "Unknown picture file extension (.)"},
                        Case{"photo.", "Unknown picture file extension (.)"}}) {
    try {
      PictureKindOf(c.Path);
      ADD_FAILURE() << c.Path << ": no error";
    } catch (const TError& error) {
      EXPECT_STREQ(error.what(), c.Message) << c.Path;
    }
  }
}

TEST_F(PictureTest, BitmapAtNaturalSizeAndClipped) {
  // Every pixel gets its own colour, red growing with x and green with y, so a shifted, mirrored
  // or transposed picture cannot pass.
  const TPixelFunction pixel = [](int x, int y) { return RGBColor(x * 50, y * 80, 100); };
  auto picture = Load("grid.bmp", MakeBmp(4, 3, pixel));
  ASSERT_EQ(picture->Width(), 4);
  ASSERT_EQ(picture->Height(), 3);

  // Right and bottom lie outside the rectangle: 2 to 6 by 1 to 4 is exactly 4 x 3, so nothing is
  // scaled. The ground checks below touch the pixels just beyond the edges.
  picture->Draw(Canvas(10, 8), TRect{2, 1, 6, 4});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(Near(2 + x, 1 + y, pixel(x, y)));
  EXPECT_TRUE(Near(1, 1, kGround));
  EXPECT_TRUE(Near(6, 3, kGround));
  EXPECT_TRUE(Near(2, 4, kGround));

  // Hanging over the top-left corner: only the part inside is drawn.
  picture->Draw(Canvas(3, 3), TRect{-2, -1, 2, 2});
  // Canvas 0, 0 lies 2 right and 1 down from the rectangle's corner, so it shows picture pixel 2,
  // 1. Column 2 is already past the right edge.
  EXPECT_TRUE(Near(0, 0, pixel(2, 1)));
  EXPECT_TRUE(Near(1, 1, pixel(3, 2)));
  EXPECT_TRUE(Near(2, 0, kGround));
}

TEST_F(PictureTest, BitmapStretched) {
  auto picture = Load("halves.bmp", MakeBmp(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; }));
  // Scaled by four, the seam between the halves falls at x = 16. The points checked at 4 and 27
  // keep well clear of it, where smoothing could mix the colours.
  picture->Draw(Canvas(40, 20), TRect{0, 0, 32, 16});
  EXPECT_TRUE(Near(4, 8, kRed));
  EXPECT_TRUE(Near(27, 8, kBlue));
  EXPECT_TRUE(Near(35, 8, kGround));
  EXPECT_TRUE(Near(10, 18, kGround));
}

TEST_F(PictureTest, JpegNaturalAndLargeOneStretchedSmall) {
  const TPixelFunction quadrants = [](int x, int y) {
    return x < 32 ? (y < 24 ? kRed : kBlue) : (y < 24 ? RGBColor(255, 255, 255) : RGBColor(0, 0, 0));
  };
  auto picture = Load("small.jpg", MakeJpeg(64, 48, quadrants));
  ASSERT_EQ(picture->Width(), 64);
  ASSERT_EQ(picture->Height(), 48);
  picture->Draw(Canvas(64, 48), TRect{0, 0, 64, 48});
  // One point in each quadrant, away from the borders at x = 32 and y = 24, where compression can
  // blur the colours.
  for (const TPoint p : {TPoint{10, 10}, TPoint{10, 40}, TPoint{50, 10}, TPoint{50, 40}})
    EXPECT_TRUE(Near(p.X, p.Y, quadrants(p.X, p.Y), 12));

  // A picture many times the target's size goes through the reduced decoding.
  const TPixelFunction halves = [](int x, int) { return x < 1200 ? kRed : kBlue; };
  // 2400 x 1600 drawn at 300 x 200 is one eighth in each direction, and the seam at 1200 lands at
  // 150, far from both points checked.
  auto large = Load("large.JPEG", MakeJpeg(2400, 1600, halves));
  ASSERT_EQ(large->Width(), 2400);
  large->Draw(Canvas(300, 200), TRect{0, 0, 300, 200});
  EXPECT_TRUE(Near(50, 100, kRed, 12));
  EXPECT_TRUE(Near(250, 100, kBlue, 12));
}

// The background is not filled under an opaque picture stretched over the screen, so
// such a picture must paint every pixel of its place, at any scale.
TEST_F(PictureTest, OpaquePicturesStretchedPaintEveryPixel) {
  const TPixelFunction halves = [](int x, int) { return x < 20 ? kRed : kBlue; };
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    bool Opaque;
  };
  const TCase cases[] = {
      {"halves.jpg", MakeJpeg(40, 30, halves), true},
      {"halves.bmp", MakeBmp(40, 30, halves), true},
      {"two.ico", MakeTwoImageIcon(), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto picture = Load(c.Name, c.Bytes);
    EXPECT_EQ(picture->Opaque(), c.Opaque);
    if (!c.Opaque) continue;
    // One size is smaller than the 40 x 30 picture and one larger, and neither is a whole multiple
    // of it, so the scaling has to round and an edge row or column left out would show.
    for (const TSize size : {TSize{37, 23}, TSize{131, 97}}) {
      picture->Draw(Canvas(size.cx, size.cy), TRect{0, 0, size.cx, size.cy});
      // Counted first and checked once, so a gap gives one failure for the size instead of one for
      // each pixel.
      int ground = 0;
      for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) ground += At(x, y) == kGround;
      EXPECT_EQ(ground, 0) << size.cx;
    }
  }
}

TEST_F(PictureTest, IconUsesItsLargestImageAndLeavesTransparentPartsAlone) {
  auto icon = Load("two.ico", MakeTwoImageIcon());
  ASSERT_EQ(icon->Width(), 8);
  ASSERT_EQ(icon->Height(), 8);
  // The icon is drawn unscaled with its corner at 2, 2. Canvas 3, 5 is icon pixel 1, 3 in the red
  // half, 8, 5 is pixel 6, 3 in the transparent half, and 1, 5 lies outside.
  icon->Draw(Canvas(12, 12), TRect{2, 2, 10, 10});
  EXPECT_TRUE(Near(3, 5, kRed));
  EXPECT_TRUE(Near(8, 5, kGround));
  EXPECT_TRUE(Near(1, 5, kGround));
}

TEST_F(PictureTest, MetafilesNaturalAndStretched) {
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
  };
  for (const Case& c : {Case{"halves.emf", MakeHalvesEmf()}, Case{"halves.wmf", MakeHalvesPlaceableWmf()}}) {
    SCOPED_TRACE(c.Name);
    auto picture = Load(c.Name, c.Bytes);
    ASSERT_EQ(picture->Width(), 96);
    ASSERT_EQ(picture->Height(), 48);

    // At natural size with its left edge at 10, the seam is at 58 and the picture ends before 106.
    picture->Draw(Canvas(120, 60), TRect{10, 5, 106, 53});
    EXPECT_TRUE(Near(30, 30, kRed));
    EXPECT_TRUE(Near(80, 30, kBlue));
    EXPECT_TRUE(Near(5, 30, kGround));
    EXPECT_TRUE(Near(112, 30, kGround));

    // Doubled, the seam moves to 96 and the picture ends before 192, so 196 still shows the
    // ground.
    picture->Draw(Canvas(200, 100), TRect{0, 0, 192, 96});
    EXPECT_TRUE(Near(40, 50, kRed));
    EXPECT_TRUE(Near(150, 50, kBlue));
    EXPECT_TRUE(Near(196, 50, kGround));
  }
}

// Tiling draws the picture once through GDI or WIC and copies its pixels: every copy,
// transparent parts included, shows what the first one shows.
TEST_F(PictureTest, TiledPicturesRepeatTheFirstCopyExactly) {
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    TPoint Red;          // a red point of the picture
    TPoint Transparent;  // a transparent one, or the red one again
  };
  for (const Case& c : {Case{"halves.emf", MakeHalvesEmf(), {20, 20}, {20, 20}},
                        Case{"halves.wmf", MakeHalvesPlaceableWmf(), {20, 20}, {20, 20}},
                        Case{"two.ico", MakeTwoImageIcon(), {1, 3}, {6, 3}}}) {
    SCOPED_TRACE(c.Name);
    auto picture = Load(c.Name, c.Bytes);
    // The canvas is no whole number of copies: for the 96 x 48 metafiles, 250 is two widths and 58
    // pixels, and 110 is two heights and 14. Copies cut off at the right and bottom are therefore
    // compared too.
    PlacePicture(Canvas(250, 110), *picture, paTile, pcCentre);
    const int w = picture->Width();
    const int h = picture->Height();
    int wrong = 0;
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 250; ++x)
        if (At(x, y) != At(x % w, y % h)) ++wrong;
    EXPECT_EQ(wrong, 0);
    // The equality above would also hold on a canvas left blank, so a point in the third column
    // and second row must really be red. For the metafiles that is 212, 68.
    EXPECT_TRUE(Near(2 * w + c.Red.X, h + c.Red.Y, kRed));
    if (!(c.Transparent == c.Red)) {
      EXPECT_TRUE(Near(2 * w + c.Transparent.X, h + c.Transparent.Y, kGround));
    }
  }
}

TEST_F(PictureTest, AbsurdOrBrokenFilesGiveClearErrors) {
  const std::vector<uint8_t> jpeg = MakeJpeg(16, 16, [](int, int) { return kRed; });
  // The icon's second image, its own bitmap header forged to 100000 pixels wide.
  std::vector<uint8_t> icon = MakeTwoImageIcon();
  // Reads the image offset from the second directory entry: 6 bytes of header, 16 of the first
  // entry, then 12 into the second. Two bytes are enough, as the value is 158.
  const size_t secondImage = icon[6 + 16 + 12] | (icon[6 + 16 + 13] << 8);
  // Four bytes into the image is its 32-bit width, low byte first: A0 86 01 and the 0 already
  // there make 100000. The height field stays 16, image and mask together, which the message
  // reports as 8.
  icon[secondImage + 4] = 0xA0;
  icon[secondImage + 5] = 0x86;
  icon[secondImage + 6] = 0x01;
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Says;
  };
  // The 30000 x 10 bitmap has few pixels in all, so one long side must be enough for a refusal.
  for (const Case& c : {
           Case{"huge.bmp", BmpHeaderClaiming(100000, 100000), "is too large (100000 x 100000 pixels)"},
           Case{"wide.bmp", BmpHeaderClaiming(30000, 10), "is too large (30000 x 10 pixels)"},
           Case{"huge.jpg", WithJpegSize(jpeg, 60000, 60000), "is too large (60000 x 60000 pixels)"},
           Case{"beyond.jpg", WithJpegSize(jpeg, 65535, 65535), "is too large (65535 x 65535 pixels)"},
           Case{"forged.ico", icon, "is too large (100000 x 8 pixels)"},
           Case{"noise.emf", std::vector<uint8_t>(300, 0x5A), "is damaged or not a metafile"},
           Case{"noise.wmf", std::vector<uint8_t>(300, 0x5A), "is damaged or not a metafile"},
       }) {
    const std::string message = LoadError(c.Name, c.Bytes);
    EXPECT_NE(message.find("Picture \"" + folder_.File(c.Name) + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.Says), std::string::npos) << message;
  }
}

// The extension names the kind, whatever the content: WIC alone would read a GIF named
// .bmp. Each kind refuses with its own message, the same on Linux.
TEST_F(PictureTest, ContentOfAnotherKindIsRefused) {
  // Only a GIF header for 4 x 4 pixels and the closing byte; the signature is what matters here.
  const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0, 0, 0, ';'};
  EXPECT_EQ(LoadError("gif.bmp", gif), "Bitmap image is not valid");
  EXPECT_EQ(LoadError("gif.ico", gif), "Icon image is not valid");
  EXPECT_EQ(LoadError("empty.ico", {}), "Icon image is not valid");
  EXPECT_EQ(LoadError("noise.jpg", std::vector<uint8_t>(300, 0x5A)),
            "The JPEG picture \"" + folder_.File("noise.jpg") + "\" cannot be read: Not a JPEG file");
}

TEST_F(PictureTest, IconOfThreeSizesShowsTheLargest) {
  // The largest image stands in the middle, so picking the first or the last would fail. The
  // values after the size are blue, green and red, which makes the 256-pixel image red.
  auto icon = Load("sizes.ico", IconBytes({{16, 255, 0, 0}, {256, 0, 0, 255}, {48, 0, 255, 0}}));
  ASSERT_EQ(icon->Width(), 256);
  ASSERT_EQ(icon->Height(), 256);
  icon->Draw(Canvas(256, 256), TRect{0, 0, 256, 256});
  EXPECT_TRUE(Near(128, 128, kRed));

  // Of two images that large, the one the directory gives more colours, though it comes
  // second.
  std::vector<uint8_t> depths = IconBytes({{48, 0, 0, 255}, {48, 255, 0, 0}});
  // Byte 6 of a directory entry begins its bit count. Only the directory is changed, so the choice
  // between 8 and 32 has to come from there.
  depths[6 + 6] = 8;
  depths[6 + 16 + 6] = 32;
  auto deeper = Load("depths.ico", depths);
  deeper->Draw(Canvas(48, 48), TRect{0, 0, 48, 48});
  EXPECT_TRUE(Near(24, 24, kBlue));
}

// The enhanced metafile the Linux build draws through its converter, drawn here by GDI.
TEST_F(PictureTest, EnhancedMetafileWrittenRecordByRecord) {
  // The bit pattern is 0x80000008: the high bit marks a stock object. It is written as a negative
  // number because the positive one does not fit an int32_t.
  constexpr int32_t kNullPen = -0x7FFFFFF8;  // stock object 8
  // Each record is its type and then its parameters: 39 creates a brush, 37 selects an object, 43
  // draws a rectangle. Colours hold red in the low byte, so 0x0000FF is red and 0xFF0000 blue. The
  // null pen keeps outlines off the two halves.
  const std::vector<std::vector<int32_t>> records = {
      {39, 1, 0, 0x0000FF, 0}, {37, 1}, {37, kNullPen},      {43, 0, 0, 30, 40},
      {39, 2, 0, 0xFF0000, 0}, {37, 2}, {43, 30, 0, 60, 40},
  };
  auto picture = Load("halves.emf", EmfBytes(60, 40, records));
  ASSERT_EQ(picture->Width(), 60);
  ASSERT_EQ(picture->Height(), 40);
  picture->Draw(Canvas(120, 40), TRect{0, 0, 60, 40});
  // Drawn again on the same canvas, beside the first copy: playing the metafile once must not use
  // it up. Canvas 70, 20 is picture point 10, 20.
  picture->Draw(*canvas_, TRect{60, 0, 120, 40});
  EXPECT_TRUE(Near(10, 20, kRed));
  EXPECT_TRUE(Near(50, 20, kBlue));
  EXPECT_TRUE(Near(70, 20, kRed));
}

TEST_F(PictureTest, MetafilePenWiderThanThePictureIsRefused) {
  // The records create a pen of the given width, select it and draw an ellipse, whose corners are
  // stored in reverse order: bottom, right, top, left.
  auto shapes = [](int pen) {
    return WmfBytes(60, 40, {{0x02FA, 0, pen, 0, 0, 0}, {0x012D, 0}, {0x0418, 38, 58, 2, 2}});
  };
  EXPECT_EQ(Load("pen40.wmf", shapes(40))->Width(), 60);
  // As a signed 16-bit number 65534 would be -2 and slip under a plain upper limit; the message
  // shows it is taken as unsigned.
  EXPECT_EQ(LoadError("pen65534.wmf", shapes(65534)),
            "Picture \"" + folder_.File("pen65534.wmf") + "\" draws with a pen wider than itself (65534 units)");
}

// Beyond 2 and 4 GiB, where a size kept in 32 bits wraps round; sparse, so free.
TEST_F(PictureTest, HugeFilesAreRefusedUnread) {
  // In 32 bits, 3 GiB turns negative when signed, and 5 GiB + 7 wraps to 1 GiB + 7, which looks
  // like a smaller file.
  for (const uint64_t size : {3ull << 30, (5ull << 30) + 7}) {
    const std::string path = folder_.File("huge.bmp");
    WriteBytes(path, {'B', 'M'});
    std::filesystem::resize_file(path, size);
    try {
      Win32PictureLoader().LoadPicture(path);
      ADD_FAILURE() << "no error";
    } catch (const TError& error) {
      EXPECT_EQ(error.what(), "Picture \"" + path + "\" is too large a file");
    }
  }
}

TEST_F(PictureTest, MissingFileNamesThePath) {
  const std::string path = folder_.File("absent.bmp");
  try {
    Win32PictureLoader().LoadPicture(path);
    FAIL() << "no error";
  } catch (const TError& error) {
    // Finding the text at position 0 means the message begins with it. What follows the path is
    // left open and printed on failure.
    EXPECT_EQ(std::string(error.what()).rfind("Cannot open picture \"" + path + "\". ", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace zorvel
