/*
 * Checks how a desktop background is made from a style: where the picture's corner falls, how it
 * is centred, tiled or stretched, and where the desktop colour stays in sight. Compose fills in a
 * style, runs ComposeBackground on a fake platform and returns the bitmap with its raster. The
 * fake picture's pixels tell their own place, so PictureSourceAt can name the picture pixel seen
 * at a canvas position, or none. The picture also records the rectangles it was drawn into and the
 * colours it found beneath.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "desktop/Background.h"
#include "desktop/PicturePlacement.h"
#include "tests/desktop/FakePicture.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;
using fakes::FakeGraphicsPlatform;

// Its blue is below 0x80, so PictureSourceAt never mistakes it for the picture.
constexpr TColor kDesktop = RGBColor(10, 20, 30);
constexpr TSize kScreen{1024, 768};

// Holds the bitmap together with its raster, so that the raster can be read as long as this struct
// lives.
struct TComposed {
  std::unique_ptr<IBitmapDevice> Bitmap;
  TRaster Raster;
};

TComposed Compose(IPicture* picture, int arrangement, int position, TSize screen = kScreen) {
  TCalendarStyle style = DefaultCalendarStyle();
  style.DesktopColor = kDesktop;
  style.Picture = picture;
  style.PictureArrangement = arrangement;
  style.PicturePosition = position;
  // Destroyed on return, while the bitmap lives on in the result; a bitmap that still needed its
  // platform would break here.
  FakeGraphicsPlatform graphics;
  TComposed composed{ComposeBackground(style, graphics, screen), {}};
  composed.Raster = composed.Bitmap->Raster();
  return composed;
}

bool IsPlain(const TRaster& raster) {
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x) {
      // The raster stores blue, green and red in this order, hence the reversed indices.
      const uint8_t* p = raster.PixelAt(x, y);
      if (RGBColor(p[2], p[1], p[0]) != kDesktop) return false;
    }
  return true;
}

// Wrapped as an optional to compare directly with what PictureSourceAt returns; kDesktopShows is
// its answer where no picture pixel lies.
std::optional<TPoint> Shows(int sx, int sy) { return TPoint{sx, sy}; }
const std::optional<TPoint> kDesktopShows = std::nullopt;

TEST(PictureCorner, AnchorsAtNinePlacesAndHalvesTowardZero) {
  struct TCase {
    int Position;
    TPoint Smaller;  // 1019 x 767 picture: differences 5 and 1
    TPoint Larger;   // 1029 x 773 picture: differences -5 and -5
  };
  // The corner is the difference of the sizes, halved for a centred axis: 1024 - 1019 = 5 gives 2,
  // and 1024 - 1029 = -5 gives -2, where rounding down would give -3. The positions 9 and -1 name
  // no place and give (0, 0).
  const std::vector<TCase> cases = {
      {pcCentre, {2, 0}, {-2, -2}}, {pcTopLeft, {0, 0}, {0, 0}},
      {pcTop, {2, 0}, {-2, 0}},     {pcTopRight, {5, 0}, {-5, 0}},
      {pcRight, {5, 0}, {-5, -2}},  {pcBottomRight, {5, 1}, {-5, -5}},
      {pcBottom, {2, 1}, {-2, -5}}, {pcBottomLeft, {0, 1}, {0, -5}},
      {pcLeft, {0, 0}, {0, -2}},    {9, {0, 0}, {0, 0}},
      {-1, {0, 0}, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Position);
    EXPECT_EQ(PictureCorner(kScreen, {1019, 767}, c.Position), c.Smaller);
    EXPECT_EQ(PictureCorner(kScreen, {1029, 773}, c.Position), c.Larger);
  }
}

TEST(ComposeBackground, WithoutPictureIsPlainDesktopColourOfTheScreensSize) {
  const TComposed composed = Compose(nullptr, paCentre, pcCentre, {1366, 768});
  EXPECT_EQ(composed.Raster.Width, 1366);
  EXPECT_EQ(composed.Raster.Height, 768);
  EXPECT_TRUE(IsPlain(composed.Raster));
}

TEST(ComposeBackground, FillsWithTheResolvedColourWhenGivenASystemColour) {
  TCalendarStyle style = DefaultCalendarStyle();
  style.DesktopColor = SystemColor(COLOR_BACKGROUND_INDEX);
  FakeGraphicsPlatform graphics;
  auto bitmap = ComposeBackground(style, graphics, {3, 2});
  auto& device = static_cast<FakeBitmapDevice&>(*bitmap);
  // Pixel (2, 1) is the last of the 3 x 2 canvas, so the fill has to reach the far corner. The
  // style holds a system colour, which must be resolved before it is compared.
  EXPECT_EQ(device.PixelColor(2, 1), graphics.ResolveColor(style.DesktopColor));
}

TEST(ComposeBackground, CentredPictureOfOddDifferenceLeavesTheExtraPixelOnTheRight) {
  struct TCase {
    const char* Name;
    int PictureWidth;
    std::vector<std::pair<int, std::optional<TPoint>>> Columns;  // canvas column on row 0, what it shows
  };
  const std::vector<TCase> cases = {
      // Corner (2, 0): two desktop columns on the left, three on the right.
      {"Narrower",
       1019,
       {{0, kDesktopShows},
        {1, kDesktopShows},
        {2, Shows(0, 0)},
        {1020, Shows(1018, 0)},
        {1021, kDesktopShows},
        {1023, kDesktopShows}}},
      // Corner (-2, 0): the picture's first two and last three columns are cut.
      {"Wider", 1029, {{0, Shows(2, 0)}, {1023, Shows(1025, 0)}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakePicture picture(c.PictureWidth, 768);
    const TComposed composed = Compose(&picture, paCentre, pcCentre);
    for (const auto& [x, shown] : c.Columns) {
      SCOPED_TRACE(x);
      EXPECT_EQ(PictureSourceAt(composed.Raster, x, 0), shown);
      // The picture is as high as the screen, so the vertical offset is 0 and the last row shows
      // picture row 767 in the same columns.
      EXPECT_EQ(PictureSourceAt(composed.Raster, x, 767), shown ? Shows(shown->X, 767) : kDesktopShows);
    }
  }
}

TEST(ComposeBackground, LargerPictureAtBottomRightCutsItsTopLeft) {
  TFakePicture picture(1100, 800);
  const TComposed composed = Compose(&picture, paCentre, pcBottomRight);
  // 1024 - 1100 = -76 and 768 - 800 = -32. The part at negative coordinates is cut, so the canvas
  // begins with picture pixel (76, 32).
  EXPECT_EQ(picture.Draws, (std::vector<TRect>{{-76, -32, 1024, 768}}));
  EXPECT_EQ(PictureSourceAt(composed.Raster, 0, 0), Shows(76, 32));
  EXPECT_EQ(PictureSourceAt(composed.Raster, 1023, 767), Shows(1099, 799));
}

// The picture is drawn once; the other copies are its pixels repeated.
TEST(ComposeBackground, TilesFromTheTopLeftAndCutsTheLastCopies) {
  TFakePicture picture(300, 200);
  const TComposed composed = Compose(&picture, paTile, pcBottomRight);
  EXPECT_EQ(picture.Draws, (std::vector<TRect>{{0, 0, 300, 200}}));
  // 900 = 3 x 300 and 600 = 3 x 200, so a new copy starts exactly here, and the pixel diagonally
  // before it is the last of the copy above and to the left.
  EXPECT_EQ(PictureSourceAt(composed.Raster, 900, 600), Shows(0, 0));
  EXPECT_EQ(PictureSourceAt(composed.Raster, 899, 599), Shows(299, 199));
  EXPECT_EQ(PictureSourceAt(composed.Raster, 1023, 767), Shows(123, 167));  // 124 columns, 168 rows shown
}

TEST(ComposeBackground, EveryTiledPixelShowsItsPlaceInThePicture) {
  // The sizes reach the edge cases of copying: a single pixel, row or column, pictures wider or
  // higher than the screen (333 x 20, 1 x 300) whose first copy is already cut, and 300 x 200,
  // which leaves one column and three rows over.
  const std::vector<TSize> pictures = {
      {1, 1}, {7, 5}, {5, 7}, {300, 200}, {1, 300}, {300, 1}, {140, 33}, {90, 90}, {333, 20},
  };
  const TSize screen{301, 203};  // no size above divides it
  for (const TSize& size : pictures) {
    SCOPED_TRACE(::testing::Message() << size.cx << "x" << size.cy);
    TFakePicture picture(size.cx, size.cy);
    const TComposed composed = Compose(&picture, paTile, pcCentre, screen);
    // Counted and checked once, so that a wrong tiling gives one failure per size and not one for
    // each of some 61,000 pixels.
    int wrong = 0;
    for (int y = 0; y < screen.cy; ++y)
      for (int x = 0; x < screen.cx; ++x)
        if (PictureSourceAt(composed.Raster, x, y) != Shows(x % size.cx, y % size.cy)) ++wrong;
    EXPECT_EQ(wrong, 0);
  }
}

TEST(ComposeBackground, StretchCoversTheWholeScreen) {
  TFakePicture picture(300, 200);
  const TComposed composed = Compose(&picture, paStretch, pcTopLeft);
  EXPECT_EQ(picture.Draws, (std::vector<TRect>{{0, 0, 1024, 768}}));
  EXPECT_EQ(PictureSourceAt(composed.Raster, 0, 0), Shows(0, 0));
  // Corner must meet corner: the last canvas pixel shows the last picture pixel, so no edge of the
  // picture is lost in scaling.
  EXPECT_EQ(PictureSourceAt(composed.Raster, 1023, 767), Shows(299, 199));
}

// The desktop colour is laid under the picture unless an opaque one stretched over the
// whole screen hides it.
TEST(ComposeBackground, TheColourIsLaidWhereItCanShow) {
  struct TCase {
    const char* What;
    bool Opaque;
    int Arrangement;
    bool Filled;
  };
  const TCase cases[] = {
      {"opaque, stretched", true, paStretch, false},
      {"transparent parts, stretched", false, paStretch, true},
      {"opaque, centred", true, paCentre, true},
      {"opaque, tiled", true, paTile, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TFakePicture picture(300, 200);
    picture.IsOpaque = c.Opaque;
    Compose(&picture, c.Arrangement, pcTopLeft);
    ASSERT_FALSE(picture.Under.empty());
    // `Under` holds the colour the picture found on the canvas when drawn; its first entry is the
    // desktop colour only if the fill came before the picture.
    EXPECT_EQ(picture.Under.front() == kDesktop, c.Filled);
  }
  // An opaque picture without width covers nothing even when stretched, so the fill must not be
  // skipped for it.
  TFakePicture empty(0, 200);
  empty.IsOpaque = true;
  EXPECT_TRUE(IsPlain(Compose(&empty, paStretch, pcTopLeft).Raster));
}

TEST(ComposeBackground, TileAndStretchIgnoreThePosition) {
  for (int arrangement : {int{paTile}, int{paStretch}}) {
    SCOPED_TRACE(arrangement);
    TFakePicture first(300, 200);
    const TComposed reference = Compose(&first, arrangement, pcCentre);
    const auto& referenceBytes = static_cast<FakeBitmapDevice&>(*reference.Bitmap).Bytes();
    // 9 and -3 name no position; they too must make no difference.
    for (int position : {int{pcTopLeft}, int{pcRight}, int{pcBottomRight}, int{pcLeft}, 9, -3}) {
      SCOPED_TRACE(position);
      // A new picture for each position, so that its Draws hold this run alone.
      TFakePicture picture(300, 200);
      const TComposed composed = Compose(&picture, arrangement, position);
      EXPECT_EQ(picture.Draws, first.Draws);
      // Compared inside EXPECT_TRUE to keep the bitmap's bytes out of a failure message.
      EXPECT_TRUE(static_cast<FakeBitmapDevice&>(*composed.Bitmap).Bytes() == referenceBytes);
    }
  }
}

TEST(ComposeBackground, LaysNothingForAnUnknownArrangementOrAPictureWithoutArea) {
  struct TCase {
    int Width;
    int Height;
    int Arrangement;
  };
  // 3 and -1 name no arrangement. The other sizes have no area: a width of 0 or -4 gives tiling no
  // step to the right, so such pictures must be turned away before any copying.
  const std::vector<TCase> cases = {
      {300, 200, 3},    {300, 200, -1},      {0, 200, paTile},  {300, 0, paTile},
      {0, 0, paCentre}, {0, 200, paStretch}, {-4, 200, paTile},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Width << "x" << c.Height << " arrangement " << c.Arrangement);
    TFakePicture picture(c.Width, c.Height);
    const TComposed composed = Compose(&picture, c.Arrangement, pcCentre);
    // Checked apart from the pixels: the picture must not even be asked to draw.
    EXPECT_TRUE(picture.Draws.empty());
    EXPECT_TRUE(IsPlain(composed.Raster));
  }
}

}  // namespace
}  // namespace zorvel
