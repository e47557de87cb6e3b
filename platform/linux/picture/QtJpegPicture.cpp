#include "platform/linux/picture/QtJpegPicture.h"

#include <cstring>

#include "desktop/RowPipeline.h"
#include "desktop/RowResampler.h"
#include "platform/linux/picture/QtJpegDecoder.h"
#include "render/RasterClip.h"

namespace zorvel {

namespace {

// Decoded straight into the canvas, a row at a time: neither the photo nor a scaled copy
// of it is ever held, so a photo far larger than the screen costs a few rows of memory.
class TJpegPicture : public IPicture {
 public:
  TJpegPicture(std::vector<uint8_t> bytes, std::string path) : bytes_(std::move(bytes)), path_(std::move(path)) {
    size_ = ReadJpegSize(bytes_, path_);
  }

  // The smallest scale costs a sixty-fourth of the transforms and still reads every
  // block, so corrupt data shows up.
  void Check() override {
    if (checked_) return;
    DecodeJpegRows(bytes_, path_, 1, {0, 0, size_.cx, size_.cy}, [](int, const uint8_t*) {});
    checked_ = true;
  }

  bool Opaque() const override { return true; }
  int Width() const override { return size_.cx; }
  int Height() const override { return size_.cy; }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    const TSize wanted{dest.Right - dest.Left, dest.Bottom - dest.Top};
    if (wanted.cx <= 0 || wanted.cy <= 0) return;
    const TRaster raster = target.Raster();
    if (wanted == size_) return DrawNatural(raster, dest);
    const int eighths = JpegScaleEighths(size_, wanted);
    const TSize scaled = JpegScaledSize(size_, eighths);
    TRowResampler resampler(raster, scaled, dest);
    const TRect rows{0, resampler.FirstSourceRow(), scaled.cx, resampler.EndSourceRow()};
    if (rows.Top >= rows.Bottom) return;  // nothing of it on the canvas
    // The decoder, the costlier, keeps this core; the resampler takes the other. Rows are
    // decoded straight into the batches handed across.
    TRowPipeline pipeline(static_cast<size_t>(scaled.cx) * 3,
                          [&resampler](const uint8_t* bgr) { resampler.PushRow(bgr); });
    DecodeJpegRows(
        bytes_, path_, eighths, rows, [&pipeline](int, const uint8_t*) { pipeline.CommitRow(); },
        [&pipeline](int) { return pipeline.NextRow(); });
    pipeline.Finish();
    // A photo stretched over the screen is read whole at the install, which then stands
    // for the check.
    checked_ = checked_ || (rows.Top == 0 && rows.Bottom == scaled.cy);
  }

 private:
  // Only the part on the canvas is decoded, each row copied to its place.
  void DrawNatural(const TRaster& raster, const TRect& dest) {
    const TRect visible = ClipToRaster(raster, dest);
    if (visible.Right <= visible.Left || visible.Bottom <= visible.Top) return;
    const TRect window{visible.Left - dest.Left, visible.Top - dest.Top, visible.Right - dest.Left,
                       visible.Bottom - dest.Top};
    const size_t bytes = static_cast<size_t>(visible.Right - visible.Left) * 3;
    DecodeJpegRows(bytes_, path_, 8, window, [&](int y, const uint8_t* bgr) {
      std::memcpy(raster.PixelAt(visible.Left, dest.Top + y), bgr, bytes);
    });
    checked_ = checked_ || visible == dest;
  }

  std::vector<uint8_t> bytes_;
  std::string path_;
  TSize size_;
  bool checked_ = false;
};

}  // namespace

std::unique_ptr<IPicture> MakeJpegPicture(std::vector<uint8_t> bytes, const std::string& path) {
  return std::make_unique<TJpegPicture>(std::move(bytes), path);
}

}  // namespace zorvel
