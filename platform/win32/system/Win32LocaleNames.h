#pragma once
#include <array>
#include <string>

#include "render/LocaleNames.h"

namespace zorvel {

// One item of the user's locale (a LOCALE_* number) in the ANSI code page; empty when
// the system has none.
std::string UserLocaleText(unsigned long item);

// The user's locale names in the ANSI code page, read once when made (as the program
// starts), so that a change of regional settings during the run does not mix two locales.
class Win32LocaleNames : public ILocaleNames {
 public:
  Win32LocaleNames();
  // Weekdays outside 1..7 and months outside 1..12 have no name: empty text.
  std::string FullDayName(int weekday) override;
  std::string ShortDayName(int weekday) override;
  std::string FullMonthName(int month) override;
  std::string ShortMonthName(int month) override;

 private:
  std::array<std::string, 7> fullDays_;
  std::array<std::string, 7> shortDays_;
  std::array<std::string, 12> fullMonths_;
  std::array<std::string, 12> shortMonths_;
};

}  // namespace zorvel
