#include "platform/linux/system/QtFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/linux/system/PosixAtomicWrite.h"
#include "platform/linux/system/PosixIoError.h"
#include "settings/IoError.h"

namespace zorvel {
namespace {

[[noreturn]] void ThrowIoError(int errnoValue, TFileStep step) { throw TIoError(IoErrorNumber(errnoValue, step)); }

// A file the user made read-only stays as it is, as it would where files are rewritten
// in place; rename() alone would replace it. Root passes every access() test, so a file
// without any write permission counts as read-only for everyone.
void RefuseReadOnlyTarget(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) return;
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw TIoError(kIoAccessDenied);
  if (::access(path.c_str(), W_OK) != 0) ThrowIoError(errno, TFileStep::Writing);
}

// The new file keeps the permissions of the one it replaces; a first file gets the
// usual ones, as open() with the user's umask would give.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Only a plain file within the bound is read: a pipe would block the start with no
// window, a device such as /dev/zero or a huge file would be read until memory runs out.
// Both are refused before the first byte.
void CheckReadable(const struct stat& file, uint64_t sizeLimit) {
  if (!S_ISREG(file.st_mode)) throw TIoError(kIoAccessDenied);
  if (static_cast<uint64_t>(file.st_size) > sizeLimit) throw TIoError(kIoFileTooLarge);
}

std::string ReadUpToLimit(int fd, uint64_t sizeLimit) {
  std::string content;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowIoError(errno, TFileStep::Reading);
    if (n == 0) return content;
    content.append(chunk, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (content.size() > sizeLimit) throw TIoError(kIoFileTooLarge);
  }
}

}  // namespace

// A start directory that no longer exists has no name: it is kept as the empty text,
// whose settings file neither exists nor can be written, rather than as a path that
// would send the file elsewhere.
std::string QtFileAccess::CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string QtFileAccess::JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return "";
  return directory + "/" + name;
}

std::optional<std::string> QtFileAccess::ReadFileUpTo(const std::string& path, uint64_t sizeLimit) {
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  TDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) ThrowIoError(errno, TFileStep::Reading);
  // A folder cannot be opened as a file where the settings file comes from.
  if (S_ISDIR(status.st_mode)) return std::nullopt;
  CheckReadable(status, sizeLimit);
  return ReadUpToLimit(file.Get(), sizeLimit);
}

// Written beside the old file and renamed over it only once it is whole on the disk: a
// full disk or a crash mid-way leaves the previous settings, not a truncated file.
void QtFileAccess::ReplaceFile(const std::string& path, const std::string& bytes) {
  if (path.empty()) throw TIoError(kIoInvalidFilename);  // see CurrentDirectory
  RefuseReadOnlyTarget(path);
  const mode_t mode = ModeFor(path);
  if (const int error = WriteFileAtomically(path, bytes.data(), bytes.size(), mode))
    ThrowIoError(error, TFileStep::Writing);
}

}  // namespace zorvel
