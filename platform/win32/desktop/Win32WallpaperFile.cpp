#include "platform/win32/desktop/Win32WallpaperFile.h"

#include <shlobj.h>

#include <algorithm>
#include <atomic>

#include "base/Error.h"
#include "desktop/WallpaperTemporary.h"
#include "platform/win32/desktop/Win32ShellFolder.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

constexpr char kProgramFolderUtf8[] = "Зорвель";
constexpr char kProgramFolderAscii[] = "Zorvel";

size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

std::string FolderOf(const std::string& path) {
  const size_t separator = LastSeparator(path);
  if (separator == std::string::npos) return ".";
  // "\name" lies in the root folder, which must keep its backslash.
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

// Joined by a backslash unless the folder ends in a separator already: the root folder's
// doubled one would make a network path.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

std::string FileNameOf(const std::string& path) {
  const size_t separator = LastSeparator(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

DWORD WriteAll(HANDLE file, const TFileContent& content) {
  DWORD error = ERROR_SUCCESS;
  const TByteSink sink = [file, &error](const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file, data + done, chunk, &written, nullptr)) {
        error = GetLastError();
        return false;
      }
      done += written;
    }
    return true;
  };
  if (!content(sink)) return error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_WRITE_FAULT);
  // The rename below is written through; the data must reach the disk before it does.
  return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

// A new file beside `path` named "<path>.<six letters or digits>", open for writing.
HANDLE CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<uint32_t> counter{0};
  uint32_t seed = GetTickCount() ^ (GetCurrentProcessId() << 16) ^ (counter++ * 2654435761u);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".";
    for (int i = 0; i < 6; ++i) {
      seed = seed * 1103515245u + 12345u;
      temporary += kLetters[(seed >> 16) % (sizeof kLetters - 1)];
    }
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

uint64_t FileTimeTicks(const FILETIME& time) { return (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime; }

// The program's folder name in the ANSI code page, or its Latin spelling when the code
// page has no Cyrillic letters (a path with '?' in it would be useless).
std::string ProgramFolderName() {
  const std::wstring wide = Utf8ToWide(kProgramFolderUtf8);
  BOOL usedDefault = FALSE;
  char buffer[64] = {};
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), static_cast<int>(wide.size()),
                                         buffer, sizeof buffer, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return kProgramFolderAscii;
  return std::string(buffer, static_cast<size_t>(length));
}

TError CannotCreateFile(const std::string& path, DWORD error) {
  return TError("Cannot create file \"" + path + "\". " + SystemErrorText(error));
}

}  // namespace

DWORD ReplaceFileContents(const std::string& path, const TFileContent& content) {
  std::string temporary;
  HANDLE file = CreateTemporaryBeside(path, temporary);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD error = ERROR_SUCCESS;
  try {
    error = WriteAll(file, content);
  } catch (...) {
    CloseHandle(file);
    DeleteFileA(temporary.c_str());
    throw;
  }
  CloseHandle(file);
  if (error == ERROR_SUCCESS &&
      !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != ERROR_SUCCESS) DeleteFileA(temporary.c_str());
  return error;
}

void RemoveStaleTemporaries(const std::string& folder) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const uint64_t staleBefore = FileTimeTicks(now) - uint64_t{kStaleTemporaryMinutes} * 60 * 10'000'000;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(InFolder(folder, "MonPapierPeint*.bmp.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // Never a folder, nor through a link: only a file of our own in our own folder goes.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    if (!IsWallpaperTemporaryName(found.cFileName)) continue;
    if (FileTimeTicks(found.ftLastWriteTime) >= staleBefore) continue;
    DeleteFileA(InFolder(folder, found.cFileName).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

DWORD ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes) {
  return ReplaceFileContents(path, ContentOfBytes(bytes));
}

std::string PrivateWallpaperFolderPath() {
  const std::string base = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
  return base.empty() ? std::string() : base + "\\" + ProgramFolderName();
}

std::string PrivateWallpaperFolder() {
  const std::string folder = PrivateWallpaperFolderPath();
  if (folder.empty()) return {};
  if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
  return folder;
}

std::string WriteWallpaperFileOrFallback(const std::string& path, const TFileContent& content) {
  RemoveStaleTemporaries(FolderOf(path));
  const DWORD error = ReplaceFileContents(path, content);
  if (error == ERROR_SUCCESS) return path;
  // Only a closed door sends the file elsewhere: any other failure (a full disk, a
  // missing drive) would likely fail there too and is better reported as it is.
  if (error == ERROR_ACCESS_DENIED) {
    const std::string folder = PrivateWallpaperFolder();
    if (!folder.empty()) {
      const std::string fallback = folder + "\\" + FileNameOf(path);
      if (ReplaceFileContents(fallback, content) == ERROR_SUCCESS) return fallback;
    }
  }
  throw CannotCreateFile(path, error);
}

}  // namespace zorvel
