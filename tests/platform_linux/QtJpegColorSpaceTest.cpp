#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtJpegPicture.h"
#include "tests/platform_linux/JpegBytes.h"

namespace zorvel {
namespace {

struct TFlatJpeg {
  const char* Name;
  J_COLOR_SPACE Space;
  std::vector<uint8_t> Pixel;  // one pixel's components as the file stores them
  bool AdobeMarker;            // Adobe's CMYK is stored inverted: 0 is full ink
};

std::vector<uint8_t> Encode(const TFlatJpeg& kind, int size) {
  TJpegOptions options;
  options.Space = kind.Space;
  options.Components = static_cast<int>(kind.Pixel.size());
  options.Quality = 95;
  options.AdobeMarker = kind.AdobeMarker;
  return EncodeJpeg(
      size, size, [&kind](int, int, uint8_t* samples) { std::copy(kind.Pixel.begin(), kind.Pixel.end(), samples); },
      options);
}

// Every kind of JPEG a camera, a scanner or print work gives ends up as the same colour
// on the canvas, drawn at its natural size and scaled down alike.
TEST(QtJpegColorSpaceTest, EveryColourSpaceLandsAsItsRgbColour) {
  const TFlatJpeg kinds[] = {
      {"RGB", JCS_RGB, {200, 100, 50}, false},
      {"CMYK, Adobe", JCS_CMYK, {200, 100, 50, 255}, true},
      {"CMYK, plain", JCS_CMYK, {55, 155, 205, 0}, false},
  };
  for (const TFlatJpeg& kind : kinds) {
    for (int place : {20, 9}) {
      auto picture = MakeJpegPicture(Encode(kind, 20), "flat.jpg");
      QtBitmapDevice device(20, 20);
      picture->Draw(device, {0, 0, place, place});
      const uint8_t* bgr = device.Raster().PixelAt(place / 2, place / 2);
      EXPECT_NEAR(bgr[2], 200, 3) << kind.Name << " in " << place;
      EXPECT_NEAR(bgr[1], 100, 3) << kind.Name << " in " << place;
      EXPECT_NEAR(bgr[0], 50, 3) << kind.Name << " in " << place;
    }
  }
}

TEST(QtJpegColorSpaceTest, GreyPhotoIsGrey) {
  auto picture = MakeJpegPicture(Encode({"grey", JCS_GRAYSCALE, {120}, false}, 20), "grey.jpg");
  QtBitmapDevice device(20, 20);
  picture->Draw(device, {0, 0, 9, 9});
  const uint8_t* bgr = device.Raster().PixelAt(4, 4);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(bgr[c], 120, 2);
}

}  // namespace
}  // namespace zorvel
