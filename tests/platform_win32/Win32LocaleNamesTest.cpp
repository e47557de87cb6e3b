/*
 * Checks the month and weekday names that Win32LocaleNames gets from the system, converted to
 * UTF-8 where they are compared with Russian words. Months count from 1 to 12 and weekdays from 1,
 * Sunday, to 7, Saturday.
 */
#include <gtest/gtest.h>

#include "platform/win32/system/Win32LocaleNames.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// The tests run with LANG=ru_RU.UTF-8: names come in code page 1251.
TEST(Win32LocaleNames, FullNamesOfTheRussianLocale) {
  Win32LocaleNames names;
  EXPECT_EQ(SystemToUtf8(names.FullMonthName(12)), "декабрь");  // nominative
  EXPECT_EQ(SystemToUtf8(names.FullMonthName(1)), "январь");
  // Windows numbers its own day names from Monday, so Sunday is the last there but the first here.
  EXPECT_EQ(SystemToUtf8(names.FullDayName(1)), "воскресенье");  // our weekday 1 is Sunday
  EXPECT_EQ(SystemToUtf8(names.FullDayName(2)), "понедельник");
  EXPECT_EQ(SystemToUtf8(names.FullDayName(7)), "суббота");
}

TEST(Win32LocaleNames, ShortNamesAreShorterForms) {
  Win32LocaleNames names;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const std::string full = names.FullDayName(weekday);
    const std::string abbreviated = names.ShortDayName(weekday);
    EXPECT_FALSE(abbreviated.empty()) << weekday;
    EXPECT_LT(abbreviated.size(), full.size()) << weekday;
  }
  for (int month = 1; month <= 12; ++month) {
    EXPECT_FALSE(names.ShortMonthName(month).empty()) << month;
    // Equal length is allowed, as a month of three letters such as "май" has nothing to cut.
    EXPECT_LE(names.ShortMonthName(month).size(), names.FullMonthName(month).size()) << month;
  }
}

// Numbers below and above the range give an empty string, not an exception.
TEST(Win32LocaleNames, NumbersOutsideTheTablesHaveNoName) {
  Win32LocaleNames names;
  EXPECT_EQ(names.FullDayName(0), "");
  EXPECT_EQ(names.ShortDayName(8), "");
  EXPECT_EQ(names.FullMonthName(13), "");
  EXPECT_EQ(names.ShortMonthName(-1), "");
}

}  // namespace
}  // namespace zorvel
