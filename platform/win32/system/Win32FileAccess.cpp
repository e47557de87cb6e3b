#include "platform/win32/system/Win32FileAccess.h"

#include <cstdint>
#include <vector>

#include "platform/win32/desktop/Win32WallpaperFile.h"
#include "platform/win32/system/Win32FileHandle.h"
#include "settings/IoError.h"

namespace zorvel {

int IoErrorNumberOf(DWORD systemError) {
  if (systemError == ERROR_DISK_FULL || systemError == ERROR_HANDLE_DISK_FULL) return kIoDiskFull;
  return static_cast<int>(systemError);
}

std::string Win32FileAccess::CurrentDirectory() {
  std::string directory(MAX_PATH, '\0');
  DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
  if (length >= directory.size()) {  // too small: the answer is the size needed
    directory.resize(length);
    length = GetCurrentDirectoryA(length, directory.data());
  }
  directory.resize(length < directory.size() ? length : 0);
  return directory;
}

std::string Win32FileAccess::JoinPath(const std::string& directory, const std::string& name) {
  return directory + "\\" + name;
}

namespace {

// Only a file on a disk within the bound is read: a device or a pipe may never
// end, a huge file would be read until memory runs out. Both are refused before the
// first byte.
void CheckReadable(HANDLE file, uint64_t sizeLimit) {
  if (GetFileType(file) != FILE_TYPE_DISK) throw TIoError(kIoAccessDenied);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) throw TIoError(IoErrorNumberOf(GetLastError()));
  if (static_cast<uint64_t>(size.QuadPart) > sizeLimit) throw TIoError(kIoFileTooLarge);
}

}  // namespace

std::optional<std::string> Win32FileAccess::ReadFileUpTo(const std::string& path, uint64_t sizeLimit) {
  TFileHandle file(
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return std::nullopt;
  CheckReadable(file.Get(), sizeLimit);
  std::string contents;
  char buffer[4096];
  DWORD read = 0;
  do {
    // A file that opened but cannot be read is reported, as a malformed one is, rather
    // than taken silently for a missing one.
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) throw TIoError(IoErrorNumberOf(GetLastError()));
    contents.append(buffer, read);
    // The file may grow while it is read.
    if (contents.size() > sizeLimit) throw TIoError(kIoFileTooLarge);
  } while (read > 0);
  return contents;
}

void Win32FileAccess::ReplaceFile(const std::string& path, const std::string& bytes) {
  // A rename may replace a read-only file where opening it for writing may not (wine's
  // does): the user's protection of the file is honoured before anything is written.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    throw TIoError(kIoAccessDenied);
  }
  const DWORD error = ReplaceFileContents(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  if (error != ERROR_SUCCESS) throw TIoError(IoErrorNumberOf(error));
}

}  // namespace zorvel
