/*
 * Copies the user's day and month names out of Windows into four arrays while the object is built;
 * the name methods then answer from those arrays alone and do not ask the system again. Weekdays
 * and months count from 1, so a name's slot is its number less one.
 */
#include "platform/win32/system/Win32LocaleNames.h"

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

std::string UserLocaleText(unsigned long item) {
  // With no buffer and a size of zero the call only reports the bytes needed, terminator included;
  // the second call fills a string of that size.
  const int size = GetLocaleInfoA(LOCALE_USER_DEFAULT, item, nullptr, 0);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size), '\0');
  const int written = GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text.data(), size);
  text.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);  // the count includes the terminator
  return text;
}

namespace {

// Windows numbers day names from Monday (1) to Sunday (7); ours run Sunday (1) to Saturday (7).
LCTYPE DayItem(LCTYPE mondayItem, int weekday) {
  // Sunday (1) takes the seventh item; Monday (2) adds 0 and Saturday (7) adds 5.
  return weekday == 1 ? mondayItem + 6 : mondayItem + static_cast<LCTYPE>(weekday - 2);
}

template <size_t N>
std::string NameAt(const std::array<std::string, N>& names, int number) {
  // Checked before the subtraction: number 0 would otherwise turn into a huge unsigned index.
  if (number < 1 || number > static_cast<int>(N)) return {};
  return names[static_cast<size_t>(number - 1)];
}

}  // namespace

Win32LocaleNames::Win32LocaleNames() {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    fullDays_[weekday - 1] = UserLocaleText(DayItem(LOCALE_SDAYNAME1, weekday));
    shortDays_[weekday - 1] = UserLocaleText(DayItem(LOCALE_SABBREVDAYNAME1, weekday));
  }
  for (int month = 1; month <= 12; ++month) {
    fullMonths_[month - 1] = UserLocaleText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month - 1));
    shortMonths_[month - 1] = UserLocaleText(LOCALE_SABBREVMONTHNAME1 + static_cast<LCTYPE>(month - 1));
  }
}

std::string Win32LocaleNames::FullDayName(int weekday) { return NameAt(fullDays_, weekday); }
std::string Win32LocaleNames::ShortDayName(int weekday) { return NameAt(shortDays_, weekday); }
std::string Win32LocaleNames::FullMonthName(int month) { return NameAt(fullMonths_, month); }
std::string Win32LocaleNames::ShortMonthName(int month) { return NameAt(shortMonths_, month); }

}  // namespace zorvel
