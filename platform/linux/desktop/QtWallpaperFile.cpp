/*
 * Finds the wallpaper's folder, replaces files in it whole, and clears away what earlier installs
 * left. Fresh names are the base name with a number before the extension; FreshWallpaperName makes
 * them and RemoveOlderWallpapers recognises them by the same pattern, so the two must change
 * together. Failed writes throw, while failed removals go unreported.
 */
#include "platform/linux/desktop/QtWallpaperFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/Error.h"
#include "desktop/WallpaperTemporary.h"
#include "platform/linux/system/PosixAtomicWrite.h"

namespace zorvel {
namespace fs = std::filesystem;

namespace {

std::string DataHome() {
  // XDG base directories must be absolute paths; a relative value counts as unset.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return dataHome;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share";
}

// The error number comes as an argument, so building the message does not depend on errno still
// holding it.
[[noreturn]] void ThrowCannotCreate(const std::string& path, int error) {
  throw TError("Cannot create file \"" + path + "\". " + std::strerror(error));
}

// "MonPapierPeint" and ".bmp" of "/dir/MonPapierPeint.bmp".
struct TNameParts {
  fs::path Folder;
  std::string Stem;
  std::string Extension;
};

TNameParts SplitName(const std::string& path) {
  const fs::path p(path);
  return {p.parent_path(), p.stem().string(), p.extension().string()};
}

// True for the base stem, "-", one or more digits and the base extension.
// "MonPapierPeint-1700000000000.bmp" matches; "MonPapierPeint.bmp" and "MonPapierPeint-old.bmp" do
// not, and so are never removed.
bool IsFreshNameOf(const std::string& name, const TNameParts& base) {
  const std::string prefix = base.Stem + "-";
  // At least one character must remain for the number: "MonPapierPeint-.bmp" has 19, just the
  // prefix's 15 and the extension's 4. This also keeps the unsigned subtractions below from
  // wrapping.
  if (name.size() <= prefix.size() + base.Extension.size()) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - base.Extension.size(), base.Extension.size(), base.Extension) != 0) return false;
  const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - base.Extension.size());
  return middle.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string WallpaperFolderPath() { return DataHome() + "/zorvel"; }

std::string WallpaperFolder() {
  const std::string folder = WallpaperFolderPath();
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

void WriteFileReplacing(const std::string& path, const TFileContent& content) {
  // Desktop programs of the same user read the file, and a wallpaper is no secret:
  // other readers (a display manager) may need it too.
  if (const int error = WriteFileAtomically(path, 0644, content)) ThrowCannotCreate(path, error);
}

void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteFileReplacing(path, ContentOfBytes(bytes));
}

std::string FreshWallpaperName(const std::string& path) {
  const TNameParts parts = SplitName(path);
  long long stamp =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // A taken name moves the number on by one, so two calls within a millisecond differ once the
  // first has written its file. The name is not reserved.
  for (;; ++stamp) {
    const fs::path candidate = parts.Folder / (parts.Stem + "-" + std::to_string(stamp) + parts.Extension);
    // When the check itself fails, exists returns false and the candidate is taken, so the loop
    // cannot spin on an unreadable folder.
    std::error_code ignored;
    if (!fs::exists(candidate, ignored)) return candidate.string();
  }
}

void RemoveOlderWallpapers(const std::string& base, const std::string& keep) {
  const TNameParts parts = SplitName(base);
  // Only file names are compared, so `keep` is expected to lie in the folder of `base`.
  const std::string kept = fs::path(keep).filename().string();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(parts.Folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name != kept && IsFreshNameOf(name, parts)) fs::remove(entry.path(), error);
  }
}

void RemoveStaleTemporaries(const std::string& folder) {
  // The file clock, the one last_write_time uses, so the two can be subtracted. A file written
  // after this moment gets a negative age and stays.
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!IsWallpaperTemporaryName(entry.path().filename().string())) continue;
    // Never through a link: only a file of our own in our own folder goes.
    std::error_code failed;
    if (!fs::is_regular_file(entry.symlink_status(failed)) || failed) continue;
    const auto written = entry.last_write_time(failed);
    // A file whose age cannot be read is kept.
    if (failed || now - written < std::chrono::minutes(kStaleTemporaryMinutes)) continue;
    fs::remove(entry.path(), failed);
  }
}

}  // namespace zorvel
