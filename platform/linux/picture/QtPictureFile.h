#pragma once
#include <sys/types.h>

#include <ctime>
#include <string>

#include "platform/linux/picture/QtPictureSource.h"

namespace zorvel {

// A picture file held open, taken only when it is a regular file of at most
// kMaxPictureFileBytes: a pipe, a device or a directory would block the start or never
// end. Every read comes from the descriptor that was checked, so a file renamed over it
// meanwhile is never mixed in; one changed in place, cut or grown, is refused rather
// than read half old and half new. Throws TError naming the file when it cannot be
// opened or is refused.
class TPictureFile : public IPictureSource {
 public:
  explicit TPictureFile(const std::string& path);
  ~TPictureFile() override;
  TPictureFile(const TPictureFile&) = delete;
  TPictureFile& operator=(const TPictureFile&) = delete;

  uint64_t Size() const override { return size_; }
  int64_t ReadAt(uint64_t offset, uint8_t* out, size_t count, const char*& error) const noexcept override;

 private:
  bool Unchanged(const char*& error) const noexcept;

  int fd_ = -1;
  uint64_t size_ = 0;
  timespec modified_{};
};

}  // namespace zorvel
