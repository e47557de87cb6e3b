/*
 * Checks the month and day names QtLocaleNames gives for a named locale, for one it does not know
 * and for the one the environment selects. Indexes start at 1 for both kinds: month 12 is
 * December, day 1 is Sunday and day 7 Saturday. An index just past either end, such as 0, month 13
 * or day 8, gives an empty string rather than wrapping round.
 */
#include <gtest/gtest.h>

#include <QString>

#include "platform/linux/system/QtLocaleNames.h"

namespace zorvel {
namespace {

// Whether glibc capitalises the Russian names has changed between its versions; the
// grammatical form is what matters here.
bool SameWord(const std::string& actual, const char* expected) {
  // Decoding both sides lets Qt fold the case of Cyrillic letters, which a comparison of bytes
  // would miss.
  return QString::fromUtf8(actual).compare(QString::fromUtf8(expected), Qt::CaseInsensitive) == 0;
}

TEST(QtLocaleNames, RussianNamesAreNominativeAndStartOnSunday) {
  QtLocaleNames names("ru_RU.UTF-8");
  struct {
    std::string Actual;
    const char* Expected;
  } cases[] = {
      {names.FullMonthName(12), "декабрь"},  {names.FullMonthName(5), "май"},
      {names.ShortMonthName(5), "май"},      {names.ShortMonthName(1), "янв"},
      {names.FullDayName(1), "воскресенье"}, {names.FullDayName(2), "понедельник"},
      {names.FullDayName(7), "суббота"},     {names.ShortDayName(1), "вс"},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameWord(c.Actual, c.Expected)) << c.Actual << " / " << c.Expected;
}

TEST(QtLocaleNames, UnknownLocaleFallsBackToEnglish) {
  QtLocaleNames names("xx_NOWHERE.UTF-8");
  EXPECT_EQ(names.FullMonthName(12), "December");
  EXPECT_EQ(names.ShortMonthName(2), "Feb");
  EXPECT_EQ(names.FullDayName(1), "Sunday");
  EXPECT_EQ(names.ShortDayName(7), "Sat");
}

TEST(QtLocaleNames, OutOfRangeIndexesGiveEmptyNames) {
  QtLocaleNames names("C");
  for (int bad : {0, 13, -1}) {
    EXPECT_EQ(names.FullMonthName(bad), "");
    EXPECT_EQ(names.ShortMonthName(bad), "");
  }
  for (int bad : {0, 8}) {
    EXPECT_EQ(names.FullDayName(bad), "");
    EXPECT_EQ(names.ShortDayName(bad), "");
  }
}

TEST(QtLocaleNames, DefaultConstructorReadsLcTimeFromTheEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because the text getenv points to may not outlive the unsetenv below.
  std::string restore = saved ? saved : "";
  // LC_ALL outranks LC_TIME, so a value left there would hide the one set next.
  unsetenv("LC_ALL");
  setenv("LC_TIME", "ru_RU.UTF-8", 1);
  QtLocaleNames names;
  EXPECT_TRUE(SameWord(names.FullMonthName(12), "декабрь")) << names.FullMonthName(12);
  unsetenv("LC_TIME");
  if (saved) setenv("LC_ALL", restore.c_str(), 1);
}

}  // namespace
}  // namespace zorvel
