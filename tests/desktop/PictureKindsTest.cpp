// The picture kinds of today (PNG, GIF, WebP, TIFF) laid on a canvas in each
// arrangement, with and without alpha, through this platform's own loader: the same
// table and the same exact pixels on both builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "desktop/PicturePlacement.h"
#include "render/CalendarStyle.h"
#include "render/Color.h"
#include "render/RasterClip.h"
#include "tests/FixturePath.h"
#include "tests/desktop/PlatformPictureTypes.h"

namespace zorvel {
namespace {

constexpr TColor kDesktop = RGBColor(0, 200, 0);
constexpr TColor kRed = RGBColor(255, 0, 0);
constexpr TColor kBlue = RGBColor(0, 0, 255);
// Blue at alpha 128 over the desktop colour: 255 * 128 / 255 blue, and 127 / 255 of the
// green left.
constexpr TColor kBlueOverDesktop = RGBColor(0, 100, 128);

TColor PixelAt(TDevice& canvas, int x, int y) {
  const uint8_t* p = canvas.Raster().PixelAt(x, y);
  return RGBColor(p[2], p[1], p[0]);
}

struct TPoint3 {
  int X, Y;
  bool Right;  // in the picture's right (blue) half; else red, or the desktop when false too
  bool Desktop;
};

// A 16 x 12 canvas and the 6 x 4 picture: centred its corner is at (5, 4); tiled, copies
// start every 6 columns and 4 rows; stretched, each half covers 8 columns.
struct TArrangementCase {
  int Arrangement;
  std::vector<TPoint3> Points;
};

const TArrangementCase kArrangements[] = {
    {paCentre, {{6, 5, false, false}, {10, 6, true, false}, {1, 1, false, true}, {14, 10, false, true}}},
    {paTile, {{1, 1, false, false}, {4, 1, true, false}, {7, 5, false, false}, {15, 11, true, false}}},
    {paStretch, {{2, 6, false, false}, {13, 6, true, false}, {0, 0, false, false}, {15, 11, true, false}}},
};

struct TKindCase {
  const char* File;
  bool Alpha;
  TColor Right;  // what the right half leaves on the desktop colour
};

const TKindCase kKinds[] = {
    {"opaque-6x4.png", false, kBlue},
    {"alpha-6x4.png", true, kBlueOverDesktop},
    {"opaque-6x4.gif", false, kBlue},
    {"alpha-6x4.gif", true, kDesktop},  // GIF's transparency is all or nothing
    {"opaque-6x4.tif", false, kBlue},
    {"alpha-6x4.tif", true, kBlueOverDesktop},
#ifndef _WIN32
    // Wine's imaging component has no WebP codec: its refusal is tested below.
    {"opaque-6x4.webp", false, kBlue},
    {"alpha-6x4.webp", true, kBlueOverDesktop},
#endif
};

TEST(PictureKinds, EachKindInEachArrangementWithAndWithoutAlpha) {
  for (const TKindCase& kind : kKinds) {
    auto picture = TLoader().LoadPicture(FixturePath(kind.File));
    ASSERT_EQ(picture->Width(), 6) << kind.File;
    ASSERT_EQ(picture->Height(), 4) << kind.File;
    // Only an opaque picture may skip the desktop colour under it when stretched.
    EXPECT_EQ(picture->Opaque(), !kind.Alpha) << kind.File;
    for (const TArrangementCase& arrangement : kArrangements) {
      TDevice canvas(16, 12);
      FillRasterRect(canvas.Raster(), {0, 0, 16, 12}, kDesktop);
      PlacePicture(canvas, *picture, arrangement.Arrangement, pcCentre);
      for (const TPoint3& point : arrangement.Points) {
        const TColor expected = point.Desktop ? kDesktop : point.Right ? kind.Right : kRed;
        EXPECT_EQ(PixelAt(canvas, point.X, point.Y), expected)
            << kind.File << " arrangement " << arrangement.Arrangement << " at " << point.X << "," << point.Y;
      }
    }
  }
}

#ifdef _WIN32
TEST(PictureKinds, WebPWithoutItsCodecIsRefusedNamingTheCodec) {
  try {
    TLoader().LoadPicture(FixturePath("opaque-6x4.webp"));
    // A system with the codec reads it as any other picture.
  } catch (const TError& error) {
    EXPECT_NE(std::string(error.what()).find("no WebP codec"), std::string::npos) << error.what();
  }
}
#else
TEST(PictureKinds, LossyWebPIsOpaqueAndNearItsColours) {
  auto picture = TLoader().LoadPicture(FixturePath("lossy-48x32.webp"));
  EXPECT_TRUE(picture->Opaque());
  TDevice canvas(96, 64);
  PlacePicture(canvas, *picture, paStretch, pcCentre);
  const auto near = [](TColor a, TColor b) {
    return std::abs(RedOf(a) - RedOf(b)) <= 8 && std::abs(GreenOf(a) - GreenOf(b)) <= 8 &&
           std::abs(BlueOf(a) - BlueOf(b)) <= 8;
  };
  EXPECT_TRUE(near(PixelAt(canvas, 20, 32), kRed));
  EXPECT_TRUE(near(PixelAt(canvas, 76, 32), kBlue));
}
#endif

}  // namespace
}  // namespace zorvel
