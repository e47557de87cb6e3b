#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "desktop/PicturePlacement.h"
#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtJpegDecoder.h"
#include "platform/linux/picture/QtJpegPicture.h"
#include "render/CalendarStyle.h"
#include "tests/platform_linux/JpegBytes.h"

namespace zorvel {
namespace {

using TRgbAt = std::function<std::array<uint8_t, 3>(int x, int y)>;

std::vector<uint8_t> RgbJpeg(int width, int height, const TRgbAt& rgbAt) {
  return EncodeJpeg(width, height, [&rgbAt](int x, int y, uint8_t* samples) {
    const auto rgb = rgbAt(x, y);
    std::copy(rgb.begin(), rgb.end(), samples);
  });
}

// Smooth gradients with sharp edges between them: every block decodes differently.
std::array<uint8_t, 3> Busy(int x, int y) {
  return {static_cast<uint8_t>(x * 5 + y), static_cast<uint8_t>((x / 9 + y / 7) % 2 ? 220 : 30),
          static_cast<uint8_t>(y * 3 - x)};
}

TEST(JpegScaleEighths, PicksTheSmallestFastScaleCoveringTheTarget) {
  struct TCase {
    TSize Natural;
    TSize Target;
    int Eighths;
  };
  const TCase cases[] = {
      {{6000, 4000}, {3840, 2160}, 8},  // 6/8 would cover, but is slower than the whole picture
      {{6000, 4000}, {2900, 1900}, 4}, {{6000, 4000}, {1920, 1080}, 3},
      {{6000, 4000}, {1080, 1920}, 4},  // a tall target: the height decides
      {{6000, 4000}, {7680, 4320}, 8},  // larger than the picture
      {{1001, 799}, {126, 100}, 1},     // 125.125 and 99.875 round up to 126 and 100
      {{1001, 799}, {127, 100}, 2},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(JpegScaleEighths(c.Natural, c.Target), c.Eighths) << c.Target.cx << "x" << c.Target.cy;
  }
}

// The picture decoded whole and laid by hand, as a reference for the ways the picture
// is drawn at its natural size, where only its visible part is decoded.
std::vector<uint8_t> DecodeWhole(const std::vector<uint8_t>& jpeg, TSize size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size.cx) * size.cy * 3);
  DecodeJpegRows(jpeg, "busy.jpg", 8, {0, 0, size.cx, size.cy}, [&](int y, const uint8_t* bgr) {
    std::copy(bgr, bgr + size.cx * 3, pixels.begin() + static_cast<ptrdiff_t>(y) * size.cx * 3);
  });
  return pixels;
}

// Rows given a place land there whole, decoded straight into it or copied when columns
// are cut off, and the sink is handed the place.
TEST(JpegDecoder, PlacedRowsHoldWhatTheDecoderGives) {
  const TSize size{203, 157};
  const auto jpeg = RgbJpeg(size.cx, size.cy, Busy);
  const std::vector<uint8_t> whole = DecodeWhole(jpeg, size);
  for (const TRect& window : {TRect{0, 30, 203, 90}, TRect{41, 30, 120, 90}}) {
    SCOPED_TRACE(window.Left);
    const size_t rowBytes = static_cast<size_t>(window.Right - window.Left) * 3;
    std::vector<uint8_t> placed(rowBytes * size.cy, 0xEE);
    int wrongPlaces = 0;
    DecodeJpegRows(
        jpeg, "busy.jpg", 8, window,
        [&](int y, const uint8_t* bgr) { wrongPlaces += bgr != placed.data() + rowBytes * y; },
        [&](int y) { return placed.data() + rowBytes * y; });
    EXPECT_EQ(wrongPlaces, 0);
    int wrong = 0;
    for (int y = 0; y < size.cy; ++y)
      for (size_t k = 0; k < rowBytes; ++k) {
        const bool inside = y >= window.Top && y < window.Bottom;
        const int expected = inside ? whole[(static_cast<size_t>(y) * size.cx + window.Left) * 3 + k] : 0xEE;
        if (placed[rowBytes * y + k] != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(JpegPicture, AtNaturalSizeShowsExactlyTheDecodedPixels) {
  struct TCase {
    const char* Name;
    TSize Picture;
    int Arrangement;
    int Position;
  };
  const std::vector<TCase> cases = {
      {"Larger, centred", {203, 157}, paCentre, pcCentre},
      {"Larger, bottom right", {203, 157}, paCentre, pcBottomRight},
      {"Larger, top left", {203, 157}, paCentre, pcTopLeft},
      {"Larger, right", {203, 157}, paCentre, pcRight},
      {"Smaller, bottom", {37, 21}, paCentre, pcBottom},
      {"Tiled", {37, 21}, paTile, pcCentre},
  };
  const TSize canvas{90, 70};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto jpeg = RgbJpeg(c.Picture.cx, c.Picture.cy, Busy);
    const std::vector<uint8_t> whole = DecodeWhole(jpeg, c.Picture);
    auto picture = MakeJpegPicture(jpeg, "busy.jpg");
    QtBitmapDevice device(canvas.cx, canvas.cy);
    PlacePicture(device, *picture, c.Arrangement, c.Position);
    const TPoint corner = c.Arrangement == paTile ? TPoint{0, 0} : PictureCorner(canvas, c.Picture, c.Position);
    int wrong = 0;
    for (int y = 0; y < canvas.cy; ++y)
      for (int x = 0; x < canvas.cx; ++x) {
        int sx = x - corner.X;
        int sy = y - corner.Y;
        if (c.Arrangement == paTile) {
          sx %= c.Picture.cx;
          sy %= c.Picture.cy;
        }
        const bool shown = sx >= 0 && sy >= 0 && sx < c.Picture.cx && sy < c.Picture.cy;
        const uint8_t* pixel = device.Raster().PixelAt(x, y);
        for (int k = 0; k < 3; ++k) {
          const int expected = shown ? whole[(static_cast<size_t>(sy) * c.Picture.cx + sx) * 3 + k] : 0;
          if (pixel[k] != expected) ++wrong;
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Only the rows and columns that show are decoded and scaled; they must land exactly
// where they land when the whole rectangle fits.
TEST(JpegPicture, StretchedPartlyOffTheCanvasShowsWhatTheWholeShowsThere) {
  auto picture = MakeJpegPicture(RgbJpeg(203, 157, Busy), "busy.jpg");
  const TRect dest{-40, -30, 110, 80};
  QtBitmapDevice whole(150, 110);
  picture->Draw(whole, {0, 0, 150, 110});
  QtBitmapDevice cut(90, 70);
  picture->Draw(cut, dest);
  int wrong = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) {
      const bool inside = x < dest.Right && y < dest.Bottom;
      for (int k = 0; k < 3; ++k) {
        const int expected = inside ? whole.Raster().PixelAt(x - dest.Left, y - dest.Top)[k] : 0;
        if (cut.Raster().PixelAt(x, y)[k] != expected) ++wrong;
      }
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zorvel
