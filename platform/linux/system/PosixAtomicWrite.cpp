/*
 * Streams content through a sink into a uniquely named sibling of the target, then syncs, closes
 * and renames it, in that order, so the target's name never leads to a half-written file. Each
 * step runs only while no error is held, and the first errno is the one returned. The overload for
 * bytes in memory hands them to the same path as a single piece.
 */
#include "platform/linux/system/PosixAtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zorvel {
namespace {

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    // A write may take only part of the data, so the loop goes on from what was accepted.
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The content into the open file, flushed to the disk. Returns 0 or the errno.
int WriteContent(int fd, const TFileContent& content) {
  int error = 0;
  const TByteSink sink = [fd, &error](const uint8_t* data, size_t size) {
    if (WriteAll(fd, data, size)) return true;
    // Kept at once, because the content's own code runs before WriteContent looks at it and may
    // change errno.
    error = errno;
    return false;
  };
  // Content that gives up although no write failed has no errno to report, so it counts as EIO.
  if (!content(sink)) return error != 0 ? error : EIO;
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

int WriteFileAtomically(const std::string& path, mode_t mode, const TFileContent& content) {
  std::string temp = path + ".XXXXXX";
  // Replaces the X's in `temp` itself, so the later rename and unlink use the name really created.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  ::fchmod(fd, mode);
  int error = 0;
  try {
    error = WriteContent(fd, content);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  const bool closed = ::close(fd) == 0;
  if (error == 0 && !closed) error = errno;
  if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

int WriteFileAtomically(const std::string& path, const void* data, size_t size, mode_t mode) {
  return WriteFileAtomically(
      path, mode, [data, size](const TByteSink& sink) { return sink(static_cast<const uint8_t*>(data), size); });
}

}  // namespace zorvel
