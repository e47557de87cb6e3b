/*
 * Tells whether a shell library is new enough for Active Desktop. The path must first name a plain
 * file, then its version resource is read and the first two numbers are compared with 4.71. A
 * missing file or a folder answers false, while a file without a readable version throws.
 */
#include "platform/win32/desktop/Win32ShellVersion.h"

#include <vector>

#include "base/Error.h"
#include "platform/win32/system/Win32Api.h"

namespace zorvel {
namespace {

TError NoVersionInformation(const std::string& path) {
  return TError("Can't get file version information for " + path);
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::string ShellLibraryPath() {
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  // A result of MAX_PATH or more is the size needed, not a length copied, so it counts as no
  // folder.
  return std::string(folder, length < MAX_PATH ? length : 0) + "\\shell32.dll";
}

TFileVersion GetFileVersion(const std::string& path) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) throw NoVersionInformation(path);
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) throw NoVersionInformation(path);
  // A resource without a readable root block has no version either.
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoSize = 0;
  if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &infoSize) || info == nullptr ||
      infoSize < sizeof(VS_FIXEDFILEINFO)) {
    throw NoVersionInformation(path);
  }
  // Each 32-bit half packs two numbers, high word first: 0x00040047 gives major 4 and minor 71.
  // They are copied out because info points into block, which dies on return.
  return TFileVersion{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                      LOWORD(info->dwFileVersionLS)};
}

// 4.71 gives 471 and passes; 4.0 gives 400 and fails.
bool VersionHasActiveDesktop(int major, int minor) { return 100 * major + minor >= 471; }

bool ShellHasActiveDesktop() { return LibraryHasActiveDesktop(ShellLibraryPath()); }

bool LibraryHasActiveDesktop(const std::string& path) {
  if (!IsFile(path)) return false;
  const TFileVersion version = GetFileVersion(path);
  return VersionHasActiveDesktop(version.Major, version.Minor);
}

}  // namespace zorvel
