#include "platform/linux/picture/QtPictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/Error.h"
#include "desktop/PictureHeader.h"

namespace zorvel {

namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error) {
  throw TError("Cannot open file \"" + path + "\". " + std::strerror(error));
}

// Closes the descriptor unless it is released to its keeper.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The open descriptor of `path` once it is known to be a file worth reading, and
// `status` as it was then.
int OpenPictureFile(const std::string& path, struct stat& status) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer before fstat could refuse it.
  TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) ThrowCannotOpen(path, errno);
  if (fstat(file.Get(), &status) != 0) ThrowCannotOpen(path, errno);
  if (!S_ISREG(status.st_mode)) throw TError("Cannot open file \"" + path + "\". It is not a regular file");
  if (static_cast<uint64_t>(status.st_size) > kMaxPictureFileBytes)
    throw TError("Picture \"" + path + "\" is too large a file");
  return file.Release();
}

}  // namespace

TPictureFile::TPictureFile(const std::string& path) {
  struct stat status {};
  fd_ = OpenPictureFile(path, status);
  size_ = static_cast<uint64_t>(status.st_size);
  modified_ = status.st_mtim;
}

TPictureFile::~TPictureFile() { close(fd_); }

bool TPictureFile::Unchanged(const char*& error) const noexcept {
  struct stat status {};
  if (fstat(fd_, &status) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (static_cast<uint64_t>(status.st_size) == size_ && status.st_mtim.tv_sec == modified_.tv_sec &&
      status.st_mtim.tv_nsec == modified_.tv_nsec)
    return true;
  error = kFileChanged;
  return false;
}

int64_t TPictureFile::ReadAt(uint64_t offset, uint8_t* out, size_t count, const char*& error) const noexcept {
  if (!Unchanged(error)) return -1;
  if (offset >= size_) return 0;
  const size_t part = static_cast<size_t>(std::min<uint64_t>(count, size_ - offset));
  for (;;) {
    const ssize_t got = pread(fd_, out, part, static_cast<off_t>(offset));
    if (got >= 0) return got;
    if (errno != EINTR) {
      error = std::strerror(errno);
      return -1;
    }
  }
}

}  // namespace zorvel
