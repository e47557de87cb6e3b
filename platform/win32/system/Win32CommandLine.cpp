#include "platform/win32/system/Win32CommandLine.h"

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Strings.h"

// After the system's own header, which it needs.
#include <shellapi.h>

namespace zorvel {
namespace {

bool IsUsable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console of the process that started us, opened once.
HANDLE ParentConsole() {
  static const HANDLE console = [] {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  }();
  return console;
}

// A console takes the text as UTF-16, whatever its code page; a file or a pipe gets
// the UTF-8 bytes.
void Write(HANDLE handle, const std::string& text) {
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Utf8ToWide(text);
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

void WriteStandard(DWORD which, const std::string& text) {
  const HANDLE handle = GetStdHandle(which);
  if (IsUsable(handle)) {
    Write(handle, text);
    return;
  }
  const HANDLE console = ParentConsole();
  if (console != INVALID_HANDLE_VALUE) Write(console, text);
}

}  // namespace

std::vector<std::string> ProgramArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; arguments != nullptr && i < count; ++i) result.push_back(WideToUtf8(arguments[i]));
  LocalFree(arguments);
  return result;
}

void WriteStandardOutput(const std::string& text) { WriteStandard(STD_OUTPUT_HANDLE, text); }
void WriteStandardError(const std::string& text) { WriteStandard(STD_ERROR_HANDLE, text); }

}  // namespace zorvel
