#include "platform/qt/system/QtFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/qt/system/PosixAtomicWrite.h"
#include "platform/qt/system/PosixIoError.h"
#include "settings/IoError.h"

namespace zorvel {
namespace {

[[noreturn]] void ThrowIoError(int errnoValue) { throw TIoError(IoErrorNumber(errnoValue)); }

// A file the user made read-only stays as it is, as it would where files are rewritten
// in place; rename() alone would replace it.
void RefuseReadOnlyTarget(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) ThrowIoError(errno);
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

}  // namespace

std::string QtFileAccess::CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string QtFileAccess::JoinPath(const std::string& directory, const std::string& name) {
  return directory + "/" + name;
}

std::optional<std::string> QtFileAccess::ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // A directory opens but cannot be read: it is no settings file.
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return content;
}

// Written beside the old file and renamed over it only once it is whole on the disk: a
// full disk or a crash mid-way leaves the previous settings, not a truncated file.
void QtFileAccess::ReplaceFile(const std::string& path, const std::string& bytes) {
  RefuseReadOnlyTarget(path);
  const mode_t mode = ModeFor(path);
  if (const int error = WriteFileAtomically(path, bytes.data(), bytes.size(), mode)) ThrowIoError(error);
}

}  // namespace zorvel
