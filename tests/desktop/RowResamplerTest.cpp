#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/RowResampler.h"
#include "tests/FixturePath.h"

namespace zorvel {
namespace {

// A 24-bit picture held as rows of blue, green, red, as raster and resampler take them.
struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Bytes;
  const uint8_t* Row(int y) const { return Bytes.data() + static_cast<size_t>(y) * Width * 3; }
};

// A raster of its own memory, every byte set to `fill`.
struct TOwnedRaster {
  TOwnedRaster(int width, int height, uint8_t fill = 0)
      : Bytes(static_cast<size_t>(RasterStride(width)) * height, fill),
        Raster{Bytes.data(), width, height, RasterStride(width)} {}
  std::vector<uint8_t> Bytes;
  TRaster Raster;
};

// Rows pushed as a decoder hands them over: only those the resampler asks for.
void Resample(const TPicture& picture, const TRaster& raster, const TRect& dest) {
  TRowResampler resampler(raster, {picture.Width, picture.Height}, dest);
  for (int y = resampler.FirstSourceRow(); y < resampler.EndSourceRow(); ++y) resampler.PushRow(picture.Row(y));
}

TPicture Flat(int width, int height, uint8_t blue, uint8_t green, uint8_t red) {
  TPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) picture.Bytes.insert(picture.Bytes.end(), {blue, green, red});
  return picture;
}

// Grey levels given row by row; blue, green and red get level, level + 1 and level + 2.
TPicture Levels(int width, const std::vector<int>& levels) {
  TPicture picture{width, static_cast<int>(levels.size()) / width, {}};
  for (int level : levels)
    picture.Bytes.insert(picture.Bytes.end(), {static_cast<uint8_t>(level), static_cast<uint8_t>(level + 1),
                                               static_cast<uint8_t>(level + 2)});
  return picture;
}

std::vector<int> BlueRow(const TRaster& raster, int y) {
  std::vector<int> row;
  for (int x = 0; x < raster.Width; ++x) row.push_back(raster.PixelAt(x, y)[0]);
  return row;
}

// A binary PPM (P6, maxval 255) as made by ImageMagick, turned to blue, green, red.
TPicture ReadPpm(const std::string& name) {
  std::ifstream file(FixturePath(name), std::ios::binary);
  std::string magic;
  int maxValue = 0;
  TPicture picture;
  file >> magic >> picture.Width >> picture.Height >> maxValue;
  file.get();
  picture.Bytes.resize(static_cast<size_t>(picture.Width) * picture.Height * 3);
  file.read(reinterpret_cast<char*>(picture.Bytes.data()), static_cast<std::streamsize>(picture.Bytes.size()));
  EXPECT_TRUE(magic == "P6" && maxValue == 255 && file) << name;
  for (size_t i = 0; i + 2 < picture.Bytes.size(); i += 3) std::swap(picture.Bytes[i], picture.Bytes[i + 2]);
  return picture;
}

TEST(RowResampler, FlatColourStaysExactlyFlatAndNothingOutsideIsTouched) {
  struct TCase {
    TSize Source;
    TRect Dest;
  };
  const std::vector<TCase> cases = {
      {{45, 30}, {3, 2, 41, 23}},  // shrinking by odd ratios both ways
      {{7, 5}, {1, 1, 39, 28}},    // enlarging
      {{1, 1}, {0, 0, 40, 30}},    // one pixel over everything
      {{50, 3}, {2, 0, 40, 30}},   // narrower but taller
      {{40, 30}, {0, 0, 40, 30}},  // the same size
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Source.cx << "x" << c.Source.cy << " to " << c.Dest.Right);
    TOwnedRaster canvas(40, 30, 0x11);
    Resample(Flat(c.Source.cx, c.Source.cy, 200, 99, 3), canvas.Raster, c.Dest);
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint8_t* p = canvas.Raster.PixelAt(x, y);
        const bool inside = x >= c.Dest.Left && x < c.Dest.Right && y >= c.Dest.Top && y < c.Dest.Bottom;
        const std::vector<int> expected = inside ? std::vector<int>{200, 99, 3} : std::vector<int>{0x11, 0x11, 0x11};
        if (std::vector<int>{p[0], p[1], p[2]} != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(RowResampler, ShrinkingAveragesTheCoveredAreaOfEachPixel) {
  struct TCase {
    const char* Name;
    TPicture Source;
    TSize Dest;
    std::vector<int> Blue;  // the output row by row
  };
  const std::vector<TCase> cases = {
      // Each output pixel is the mean of a 2 x 2 block.
      {"Half", Levels(4, {10, 20, 100, 0, 30, 40, 60, 240}), {2, 1}, {25, 100}},
      // Three to two: the middle pixel counts half in each, 0 * 2/3 + 90 * 1/3 and
      // 90 * 1/3 + 180 * 2/3; a filter that samples near the centres gives 22 and 158.
      {"Thirds", Levels(3, {0, 90, 180}), {2, 1}, {30, 150}},
      // The same along the rows.
      {"Rows", Levels(1, {0, 90, 180}), {1, 2}, {30, 150}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOwnedRaster canvas(c.Dest.cx, c.Dest.cy);
    Resample(c.Source, canvas.Raster, {0, 0, c.Dest.cx, c.Dest.cy});
    std::vector<int> blue;
    for (int y = 0; y < c.Dest.cy; ++y)
      for (int x = 0; x < c.Dest.cx; ++x) blue.push_back(canvas.Raster.PixelAt(x, y)[0]);
    EXPECT_EQ(blue, c.Blue);
    EXPECT_EQ(canvas.Raster.PixelAt(0, 0)[2], c.Blue[0] + 2);  // the channels stay apart
  }
}

TEST(RowResampler, EnlargingInterpolatesBetweenPixelCentres) {
  // Centres of 0 and 200 land at output x = 0.5 and 2.5 (0.25 and 0.75 between them for
  // the two inner pixels); outside them the edge colour holds.
  TOwnedRaster wide(4, 1);
  Resample(Levels(2, {0, 200}), wide.Raster, {0, 0, 4, 1});
  EXPECT_EQ(BlueRow(wide.Raster, 0), (std::vector<int>{0, 50, 150, 200}));
  TOwnedRaster tall(1, 4);
  Resample(Levels(1, {0, 200}), tall.Raster, {0, 0, 1, 4});
  std::vector<int> column;
  for (int y = 0; y < 4; ++y) column.push_back(tall.Raster.PixelAt(0, y)[0]);
  EXPECT_EQ(column, (std::vector<int>{0, 50, 150, 200}));
}

// The visible part of a rectangle partly off the raster shows exactly what the same
// part shows when the whole rectangle fits, and rows that cannot show are not asked for.
TEST(RowResampler, RectanglePartlyOffTheRasterIsCutAndNeedsOnlyItsVisibleRows) {
  std::vector<int> levels;
  for (int i = 0; i < 24 * 20; ++i) levels.push_back((i * 37) % 251);
  const TPicture picture = Levels(24, levels);
  struct TCase {
    const char* Name;
    TRect Dest;  // on a 10 x 8 raster
    int FirstRow;
    int EndRow;
  };
  const std::vector<TCase> cases = {
      {"Shrunk, cut on all sides", {-6, -5, 14, 13}, 5, 15},  // 18 rows for 20: rows 5..12 of 18 show
      {"Enlarged, cut at the top left", {-30, -40, 18, 8}, 16, 20},
      {"Off the raster", {10, 0, 20, 8}, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOwnedRaster cut(10, 8, 0x55);
    TRowResampler resampler(cut.Raster, {24, 20}, c.Dest);
    EXPECT_EQ(resampler.FirstSourceRow(), c.FirstRow);
    EXPECT_EQ(resampler.EndSourceRow(), c.EndRow);
    Resample(picture, cut.Raster, c.Dest);
    const int width = c.Dest.Right - c.Dest.Left;
    const int height = c.Dest.Bottom - c.Dest.Top;
    TOwnedRaster whole(width, height);
    Resample(picture, whole.Raster, {0, 0, width, height});
    int wrong = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= c.Dest.Left && x < c.Dest.Right && y >= c.Dest.Top && y < c.Dest.Bottom;
        const uint8_t* shown = cut.Raster.PixelAt(x, y);
        for (int k = 0; k < 3; ++k) {
          const int expected = inside ? whole.Raster.PixelAt(x - c.Dest.Left, y - c.Dest.Top)[k] : 0x55;
          if (shown[k] != expected) ++wrong;
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Against ImageMagick's own resize of a noisy photo-like picture (made once with
// `convert photo.ppm -resize WxH! photo-WxH.ppm`), as the mean difference per channel.
// Area averaging comes within 1.5 levels on the shrink and 0.6 on the enlargement;
// taking the nearest source pixel misses by 10 and 7, and bilinear sampling at the
// pixel centres, which skips source pixels when shrinking, by 4.7 on the shrink.
TEST(RowResampler, ScaledPhotoIsCloseToAReferenceResize) {
  const TPicture photo = ReadPpm("photo.ppm");
  for (const char* name : {"photo-75x50.ppm", "photo-250x170.ppm"}) {
    SCOPED_TRACE(name);
    const TPicture reference = ReadPpm(name);
    TOwnedRaster canvas(reference.Width, reference.Height);
    Resample(photo, canvas.Raster, {0, 0, reference.Width, reference.Height});
    double difference = 0;
    for (int y = 0; y < reference.Height; ++y)
      for (int x = 0; x < reference.Width * 3; ++x)
        difference += std::abs(canvas.Raster.PixelAt(0, y)[x] - reference.Row(y)[x]);
    EXPECT_LT(difference / (reference.Width * reference.Height * 3.0), 2.5);
  }
}

}  // namespace
}  // namespace zorvel
