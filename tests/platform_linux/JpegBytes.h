#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace zorvel {

// JPEG files made by libjpeg's own compressor, with its defaults unless told otherwise
// (chroma halved both ways, as cameras do).
struct TJpegOptions {
  J_COLOR_SPACE Space = JCS_RGB;
  int Components = 3;
  int Quality = 90;
  bool Progressive = false;
  bool AdobeMarker = false;  // only CMYK files carry one; Adobe's store ink inverted
};

// Fills the `Components` samples of the pixel at (x, y).
using TSamplesAt = std::function<void(int x, int y, uint8_t* samples)>;

inline std::vector<uint8_t> EncodeJpeg(int width, int height, const TSamplesAt& samplesAt,
                                       const TJpegOptions& options = {}) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = options.Components;
  info.in_color_space = options.Space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.Quality, TRUE);
  info.write_Adobe_marker = options.AdobeMarker ? TRUE : FALSE;
  if (options.Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * options.Components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x)
      samplesAt(x, static_cast<int>(info.next_scanline), row.data() + static_cast<size_t>(x) * options.Components);
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace zorvel
