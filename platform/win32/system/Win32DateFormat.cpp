#include "platform/win32/system/Win32DateFormat.h"

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Clock.h"
#include "platform/win32/system/Win32DatePattern.h"
#include "platform/win32/system/Win32LocaleNames.h"

namespace zorvel {

std::string UserShortDatePattern() {
  const std::string pattern = UserLocaleText(LOCALE_SSHORTDATE);
  return pattern.empty() ? "dd.MM.yyyy" : pattern;
}

std::string Win32DateFormat::DateToText(const TDate& date) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.Year);
  time.wMonth = static_cast<WORD>(date.Month);
  time.wDay = static_cast<WORD>(date.Day);
  char text[128] = {};
  // A date the system cannot write (before 1601) gives an empty text, which then reads
  // back as no date at all rather than as a wrong one.
  const int length = GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, pattern_.c_str(), text, sizeof text);
  return length > 0 ? std::string(text, static_cast<size_t>(length - 1)) : std::string();
}

std::optional<TDate> Win32DateFormat::TextToDate(const std::string& text) {
  return ParseDateByPattern(pattern_, text, Win32Clock().Today().Year);
}

}  // namespace zorvel
