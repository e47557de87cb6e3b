#include "platform/qt/picture/QtPictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desktop/PictureHeader.h"
#include "platform/qt/system/HugePageBuffer.h"
#include "render/Error.h"

namespace zorvel {

namespace {

[[noreturn]] void ThrowSystem(const char* what, const std::string& path, int error) {
  throw TError(std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::vector<uint8_t> ReadPictureFile(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer before fstat could refuse it.
  const TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) ThrowSystem("Cannot open file", path, errno);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) ThrowSystem("Cannot open file", path, errno);
  if (!S_ISREG(status.st_mode)) throw TError("Cannot open file \"" + path + "\". It is not a regular file");
  const uint64_t size = static_cast<uint64_t>(status.st_size);
  if (size > kMaxPictureFileBytes) throw TError("Picture \"" + path + "\" is too large a file");
  // Never more than the size it had when opened, even if it grows meanwhile.
  // A photo is megabytes: reserved first, its pages can be offered as huge before the
  // vector's zeroing touches them.
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(size));
  AdviseHugePages(bytes.data(), bytes.capacity());
  bytes.resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystem("Cannot read file", path, errno);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace zorvel
