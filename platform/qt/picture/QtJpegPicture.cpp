#include "platform/qt/picture/QtJpegPicture.h"

#include "platform/qt/picture/QtJpegDecoder.h"
#include "platform/qt/picture/QtPictureImage.h"

namespace zorvel {

namespace {

class TJpegPicture : public IPicture {
 public:
  TJpegPicture(std::vector<uint8_t> bytes, std::string path) : bytes_(std::move(bytes)), path_(std::move(path)) {
    size_ = ReadJpegSize(bytes_, path_);
    // The smallest scale costs a sixty-fourth of the pixels and still reads every
    // block, so corrupt data shows up now.
    DecodeJpeg(bytes_, path_, {1, 1});
  }

  int Width() const override { return size_.cx; }
  int Height() const override { return size_.cy; }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    const TSize wanted{dest.Right - dest.Left, dest.Bottom - dest.Top};
    if (wanted.cx <= 0 || wanted.cy <= 0) return;
    const int eighths = JpegScaleEighths(size_, wanted);
    if (!decoded_.isNull() && decodedEighths_ == eighths) return DrawQImage(target, dest, decoded_);
    decoded_ = QImage();  // the old one goes before the new one is made
    const QImage image = DecodeJpeg(bytes_, path_, wanted);
    // Tiling draws the same unscaled picture many times: decode once for all of them.
    // A scaled one is drawn once per install, and holding a photo's tens of megabytes
    // between installs would cost more than decoding it again.
    if (image.width() == wanted.cx && image.height() == wanted.cy) {
      decoded_ = image;
      decodedEighths_ = eighths;
    }
    DrawQImage(target, dest, image);
  }

 private:
  std::vector<uint8_t> bytes_;
  std::string path_;
  TSize size_;
  QImage decoded_;
  int decodedEighths_ = 0;
};

}  // namespace

std::unique_ptr<IPicture> MakeJpegPicture(std::vector<uint8_t> bytes, const std::string& path) {
  return std::make_unique<TJpegPicture>(std::move(bytes), path);
}

}  // namespace zorvel
