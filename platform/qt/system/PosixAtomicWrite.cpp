/*
 * Each failing step leaves its reason in errno, which is copied out at once because the clean-up
 * calls that follow may overwrite it.
 */
#include "platform/qt/system/PosixAtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zorvel {
namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so one is supplied; a leftover 0 would reach the
      // caller as success.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int WriteFileAtomically(const std::string& path, const void* data, size_t size, mode_t mode) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  ::fchmod(fd, mode);
  const bool written = WriteAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
  // Covers write and fsync alike, and means something only when written is false, since a
  // successful call need not clear errno.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    return !written ? writeError : closeError;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temp.c_str());
    return renameError;
  }
  return 0;
}

}  // namespace zorvel
