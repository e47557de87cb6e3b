/*
 * Wraps a picture so that drawing and checking take turns on one mutex, while size and opacity are
 * read without it.
 */
#include "desktop/LockedPicture.h"

#include <mutex>

namespace zorvel {
namespace {

class TLockedPicture : public IPicture {
 public:
  explicit TLockedPicture(std::shared_ptr<IPicture> picture) : picture_(std::move(picture)) {}

  int Width() const override { return picture_->Width(); }
  int Height() const override { return picture_->Height(); }
  bool Opaque() const override { return picture_->Opaque(); }
  void Draw(IBitmapDevice& target, const TRect& dest) override {
    std::lock_guard<std::mutex> lock(mutex_);
    picture_->Draw(target, dest);
  }
  void Check() override {
    std::lock_guard<std::mutex> lock(mutex_);
    picture_->Check();
  }

 private:
  // Calls made on this picture directly, not through the wrapper, bypass the mutex.
  std::shared_ptr<IPicture> picture_;
  std::mutex mutex_;
};

}  // namespace

std::shared_ptr<IPicture> LockedPicture(std::shared_ptr<IPicture> picture) {
  // A wrapper around null would pass a null test and then fail on first use.
  if (!picture) return picture;
  return std::make_shared<TLockedPicture>(std::move(picture));
}

}  // namespace zorvel
