#include "bench/BenchPhoto.h"

// jpeglib.h needs FILE and size_t declared first.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>
// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include "base/Error.h"

namespace zorvel {

// Smooth colour fields with fine grain on top: compresses and decodes like a real photo,
// where a flat picture would flatter the decoder.
static void FillPhotoRow(std::vector<uint8_t>& row, int y, uint32_t& seed) {
  const double fy = static_cast<double>(y) / kPhotoHeight;
  for (int x = 0; x < kPhotoWidth; ++x) {
    const double fx = static_cast<double>(x) / kPhotoWidth;
    seed = seed * 1664525u + 1013904223u;
    const int grain = static_cast<int>(seed >> 28) - 8;
    const double wave = 40 * std::sin(9 * fx + 5 * fy) + 25 * std::sin(23 * fx * fy);
    const double base[3] = {90 + 120 * fy + wave, 60 + 140 * fx - wave / 2, 200 - 120 * fx * fy + wave / 3};
    for (int c = 0; c < 3; ++c) row[3 * x + c] = static_cast<uint8_t>(std::clamp(base[c] + grain, 0.0, 255.0));
  }
}

void WritePhotoJpeg(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw TError("Cannot create " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = kPhotoWidth;
  info.image_height = kPhotoHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(kPhotoWidth) * 3);
  uint32_t seed = 12345;
  for (int y = 0; y < kPhotoHeight; ++y) {
    FillPhotoRow(row, y, seed);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// The same photo as a PNG (RGB, libpng's default compression), as a screenshot tool or an
// editor saves one.
void WritePhotoPng(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw TError("Cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) throw TError("Cannot write " + path);
  png_init_io(png, file);
  png_set_IHDR(png, info, kPhotoWidth, kPhotoHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(kPhotoWidth) * 3);
  uint32_t seed = 12345;
  for (int y = 0; y < kPhotoHeight; ++y) {
    FillPhotoRow(row, y, seed);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

}  // namespace zorvel
