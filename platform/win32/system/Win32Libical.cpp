#include "platform/win32/system/Win32Libical.h"

#include <libical/ical.h>

#include <string>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {

namespace {

std::wstring ShortPath(const std::wstring& path) {
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return path;
  std::wstring shortPath(size, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), size);
  if (length == 0 || length >= size) return path;
  shortPath.resize(length);
  return shortPath;
}

// libical opens its files with the C runtime's narrow functions, which take names in the
// ANSI code page: a folder that code page cannot spell (Cyrillic on a Western system) is
// given by its short name.
std::string NarrowPath(const std::wstring& path) {
  const std::string narrow = WideToSystem(path);
  if (SystemToWide(narrow) == path) return narrow;
  return WideToSystem(ShortPath(path));
}

}  // namespace

void UseShippedTimeZones() {
  const std::wstring program = ProgramPath();
  const std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1) + L"zoneinfo";
  set_zone_directory(NarrowPath(folder).c_str());
}

}  // namespace zorvel
