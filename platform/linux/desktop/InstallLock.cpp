#include "platform/linux/desktop/InstallLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/linux/desktop/QtWallpaperFile.h"

namespace zorvel {
namespace {

// A lock on the folder itself: no lock file to leave behind. Released when closed, also
// by a process that ends part-way.
class TFolderLock {
 public:
  explicit TFolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Without the folder the install fails with its own message; no lock is needed then.
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TFolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

TInstallRunner OneInstallAtATime(TInstallRunner install) {
  return [install = std::move(install)](const TCalendarStyle& style, int weekStartCode, const TDate& today,
                                        const TCalendarChoice& calendars) {
    TFolderLock lock(WallpaperFolder());
    return install(style, weekStartCode, today, calendars);
  };
}

}  // namespace zorvel
