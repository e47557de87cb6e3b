#include "platform/linux/picture/QtPngPicture.h"

#include "desktop/RowPipeline.h"
#include "desktop/RowResampler.h"
#include "platform/linux/picture/QtPictureImage.h"
#include "platform/linux/picture/QtPngDecoder.h"

namespace zorvel {

namespace {

class TPngPicture : public IPicture {
 public:
  TPngPicture(std::unique_ptr<IPictureSource> bytes, std::string path)
      : bytes_(std::move(bytes)), path_(std::move(path)), header_(ReadPngHeader(*bytes_, path_)) {}

  int Width() const override { return header_.Size.cx; }
  int Height() const override { return header_.Size.cy; }
  bool Opaque() const override { return header_.Opaque; }

  void Check() override {
    if (checked_) return;
    if (Streams()) {
      DecodePngRows(*bytes_, path_, header_, nullptr, nullptr);
    } else {
      Image();
    }
    checked_ = true;
  }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    const TSize wanted{dest.Right - dest.Left, dest.Bottom - dest.Top};
    if (wanted.cx <= 0 || wanted.cy <= 0) return;
    if (!Streams() || wanted == header_.Size) return DrawQImage(target, dest, Image());
    TRowResampler resampler(target.Raster(), header_.Size, dest);
    const int first = resampler.FirstSourceRow();
    const int end = resampler.EndSourceRow();
    if (first >= end) return;  // nothing of it on the canvas
    // The decoder keeps this core, the resampler takes the other; rows are decoded
    // straight into the batches handed across, the rest of the file only read through.
    TRowPipeline pipeline(static_cast<size_t>(header_.Size.cx) * 3,
                          [&resampler](const uint8_t* bgr) { resampler.PushRow(bgr); });
    DecodePngRows(
        *bytes_, path_, header_, [&](int row) { return row >= first && row < end ? pipeline.NextRow() : nullptr; },
        [&](int row) {
          if (row >= first && row < end) pipeline.CommitRow();
        });
    pipeline.Finish();
    checked_ = true;
  }

 private:
  bool Streams() const { return header_.Opaque && !header_.Interlaced; }

  // Read whole only for the decoding; one that never streams then lets its file go.
  const QImage& Image() {
    if (!image_.isNull()) return image_;
    image_ = ReadWithQt(bytes_->ReadAll(path_), "png", "PNG image is not valid");
    if (!Streams()) bytes_.reset();
    return image_;
  }

  std::unique_ptr<IPictureSource> bytes_;
  std::string path_;
  TPngHeader header_;
  QImage image_;
  bool checked_ = false;
};

}  // namespace

std::unique_ptr<IPicture> MakePngPicture(std::unique_ptr<IPictureSource> bytes, const std::string& path) {
  return std::make_unique<TPngPicture>(std::move(bytes), path);
}

}  // namespace zorvel
