/*
 * Looks up the wording of Windows error codes and COM results through FormatMessage, copies it
 * into a string and cuts the trailing line break and blanks.
 */
#include "platform/win32/system/Win32ErrorText.h"

#include <cstdio>

namespace zorvel {
namespace {

std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text;
}

}  // namespace

std::string SystemErrorText(DWORD code, HMODULE library) {
  char* buffer = nullptr;
  const DWORD source = library != nullptr ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM;
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | source | FORMAT_MESSAGE_IGNORE_INSERTS, library,
                                      code, 0, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
  std::string text = length != 0 && buffer != nullptr ? std::string(buffer, length) : std::string();
  // The system allocated this text itself, so it is freed once copied; after a failure the pointer
  // is still null, which LocalFree accepts.
  LocalFree(buffer);
  return TrimTrailingBlanks(text);
}

std::string ComErrorText(HRESULT result, HMODULE library) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  const std::string text = SystemErrorText(static_cast<DWORD>(result), library);
  // 0x80070005 gives its text with (0x80070005) behind it; a code without wording gives the bare
  // number, so the answer is never empty.
  return text.empty() ? std::string(code) : text + " (" + code + ")";
}

}  // namespace zorvel
