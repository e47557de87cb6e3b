#include "platform/win32/picture/Win32PictureFile.h"

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/desktop/Win32DesktopErrors.h"
#include "platform/win32/system/Win32FileHandle.h"
#include "render/Error.h"

namespace zorvel {
namespace {

constexpr uint64_t kMaxFileBytes = 1024ull * 1024 * 1024;
constexpr uint64_t kMaxSide = 20000;
constexpr uint64_t kMaxPixels = 200'000'000;

TError CannotOpen(const std::string& path, DWORD error) {
  return TError("Cannot open picture \"" + path + "\". " + SystemErrorText(error));
}

}  // namespace

std::vector<uint8_t> ReadPictureFile(const std::string& path) {
  const TFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) throw CannotOpen(path, GetLastError());
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) throw CannotOpen(path, GetLastError());
  if (static_cast<uint64_t>(size.QuadPart) > kMaxFileBytes) {
    throw TError("Picture \"" + path + "\" is too large a file");
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr)) {
      throw CannotOpen(path, GetLastError());
    }
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

void CheckPictureSize(const std::string& path, uint64_t width, uint64_t height) {
  if (width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels) return;
  throw TError("Picture \"" + path + "\" is too large (" + std::to_string(width) + " x " + std::to_string(height) +
               " pixels)");
}

}  // namespace zorvel
