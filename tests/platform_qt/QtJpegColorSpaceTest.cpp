#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/qt/graphics/QtBitmapDevice.h"
#include "platform/qt/picture/QtJpegPicture.h"

namespace zorvel {
namespace {

struct TFlatJpeg {
  const char* Name;
  J_COLOR_SPACE Space;
  std::vector<uint8_t> Pixel;  // one pixel's components as the file stores them
  bool AdobeMarker;            // Adobe's CMYK is stored inverted: 0 is full ink
};

std::vector<uint8_t> Encode(const TFlatJpeg& kind, int size) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &out, &length);
  info.image_width = size;
  info.image_height = size;
  info.input_components = static_cast<int>(kind.Pixel.size());
  info.in_color_space = kind.Space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  info.write_Adobe_marker = kind.AdobeMarker ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < size; ++x) row.insert(row.end(), kind.Pixel.begin(), kind.Pixel.end());
  while (info.next_scanline < info.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(out, out + length);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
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
