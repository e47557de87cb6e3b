#include "platform/win32/desktop/Win32ShellFolder.h"

#include "platform/win32/system/Win32Api.h"

namespace zorvel {
namespace {

using TGetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

// The buffer's content is undefined when the call fails, so a failure counts as "no
// folder", the same answer as a missing library.
std::string CallGetFolderPath(TGetFolderPath getFolderPath, int csidl) {
  char buffer[MAX_PATH + 2] = {};
  if (FAILED(getFolderPath(nullptr, csidl, nullptr, 0, buffer))) return {};
  buffer[MAX_PATH + 1] = '\0';
  return std::string(buffer);
}

}  // namespace

std::string GetSpecialFolder(int csidl) {
  HMODULE library = LoadLibraryA("SHFolder.dll");
  if (library == nullptr) return {};
  std::string result;
  const FARPROC entry = GetProcAddress(library, "SHGetFolderPathA");
  if (entry != nullptr)
    result = CallGetFolderPath(reinterpret_cast<TGetFolderPath>(reinterpret_cast<void (*)()>(entry)), csidl);
  FreeLibrary(library);
  return result;
}

}  // namespace zorvel
