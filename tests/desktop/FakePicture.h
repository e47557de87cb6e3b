#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Error.h"
#include "desktop/Picture.h"
#include "render/Color.h"

namespace zorvel {

// A picture whose every pixel tells where in the picture it came from, so a canvas can
// be read back to see which part of the picture landed where. Its blue channel always
// has the top bit set; a desktop colour with a darker blue never passes for the picture.
class TFakePicture : public IPicture {
 public:
  TFakePicture(int width, int height) : width_(width), height_(height) {}

  std::vector<TRect> Draws;
  bool FailToDraw = false;  // as a platform decoder does on a damaged file, and its check
  bool IsOpaque = false;
  std::vector<TColor> Under;  // at each draw, the pixel of the target under the place's corner

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Opaque() const override { return IsOpaque; }
  void Check() override {
    if (FailToDraw) throw TError("The picture cannot be read");
  }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    Draws.push_back(dest);
    if (FailToDraw) throw TError("The picture cannot be drawn");
    const TRaster raster = target.Raster();
    if (dest.Left >= 0 && dest.Top >= 0 && dest.Left < raster.Width && dest.Top < raster.Height) {
      const uint8_t* corner = raster.PixelAt(dest.Left, dest.Top);
      Under.push_back(RGBColor(corner[2], corner[1], corner[0]));
    }
    const int destWidth = dest.Right - dest.Left;
    const int destHeight = dest.Bottom - dest.Top;
    if (destWidth <= 0 || destHeight <= 0) return;
    for (int y = std::max(dest.Top, 0); y < std::min(dest.Bottom, raster.Height); ++y) {
      for (int x = std::max(dest.Left, 0); x < std::min(dest.Right, raster.Width); ++x) {
        const int sx = static_cast<int>(int64_t{x - dest.Left} * width_ / destWidth);
        const int sy = static_cast<int>(int64_t{y - dest.Top} * height_ / destHeight);
        Paint(raster.PixelAt(x, y), sx, sy);
      }
    }
  }

 private:
  static void Paint(uint8_t* pixel, int sx, int sy) {
    pixel[0] = static_cast<uint8_t>(0x80 | ((sy >> 8) & 0x07) << 4 | ((sx >> 8) & 0x0F));
    pixel[1] = static_cast<uint8_t>(sy & 0xFF);
    pixel[2] = static_cast<uint8_t>(sx & 0xFF);
  }

  int width_;
  int height_;
};

// The picture pixel shown at (x, y), or nothing when the canvas shows something else.
inline std::optional<TPoint> PictureSourceAt(const TRaster& raster, int x, int y) {
  const uint8_t* pixel = raster.PixelAt(x, y);
  if ((pixel[0] & 0x80) == 0) return std::nullopt;
  return TPoint{(pixel[0] & 0x0F) << 8 | pixel[2], ((pixel[0] >> 4) & 0x07) << 8 | pixel[1]};
}

}  // namespace zorvel
