/*
 * Reads a picture file into memory in one go. The handle must prove to be a disk file of
 * acceptable size before the buffer is allocated, and each failed check or system call ends in a
 * TError naming the path. An empty file gives an empty vector.
 */
#include "platform/win32/picture/Win32PictureFile.h"

#include "base/Error.h"
#include "desktop/PictureHeader.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "platform/win32/system/Win32FileHandle.h"

namespace zorvel {
namespace {

TError CannotOpen(const std::string& path, DWORD error) {
  return TError("Cannot open picture \"" + path + "\". " + SystemErrorText(error));
}

}  // namespace

std::vector<uint8_t> ReadPictureFile(const std::string& path) {
  // Full sharing lets other programs write, rename or delete the file while it is read here.
  const TFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) throw CannotOpen(path, GetLastError());
  // A pipe or a device would block the start or never end: only a disk file is a picture.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) throw TError("Picture \"" + path + "\" is not a file");
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) throw CannotOpen(path, GetLastError());
  if (static_cast<uint64_t>(size.QuadPart) > kMaxPictureFileBytes) {
    throw TError("Picture \"" + path + "\" is too large a file");
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
      throw CannotOpen(path, GetLastError());
    }
    // The file may have shrunk since it was measured: if 1000 bytes were expected and 600 came,
    // the buffer is cut to 600 below.
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace zorvel
