/*
 * Checks the text of day names and month titles built from locale names. Names come from fake
 * locales: English, Russian, and lower-case ASCII ones that make capitalisation visible. Russian
 * expectations go through the same conversion as the fake's names, so both sides of a comparison
 * are in the system encoding.
 */
#include <gtest/gtest.h>

#include "render/CalendarStyle.h"
#include "render/Labels.h"
#include "render/Text.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeLocaleNames;
using fakes::RussianSystemText;

// Only the first character is a candidate for CapitalizeFirst: "1st of may" starts with a digit
// and stays as it is, rather than having its first letter raised.
TEST(Labels, AsciiCaseRules) {
  struct Case {
    const char* text;
    const char* capitalized;
    const char* upper;
  };
  const Case cases[] = {
      {"", "", ""},
      {"monday", "Monday", "MONDAY"},
      {"Monday", "Monday", "MONDAY"},
      {"1st of may", "1st of may", "1ST OF MAY"},
      {"z-{a}", "Z-{a}", "Z-{A}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CapitalizeFirst(c.text), c.capitalized) << c.text;
    EXPECT_EQ(UpperCaseAscii(c.text), c.upper) << c.text;
  }
}

// In the mixed string only the ASCII tail changes, so the bytes of the Russian letters must pass
// through untouched.
TEST(Labels, NonAsciiLettersKeepTheirCase) {
  const std::string name = RussianSystemText("понедельник");
  EXPECT_EQ(CapitalizeFirst(name), name);
  EXPECT_EQ(UpperCaseAscii(name + " abc"), name + " ABC");
}

TEST(Labels, DayNameInEachForm) {
  // The month lists are filler, since day names never read them; they still have twelve entries,
  // like real ones.
  auto english = FakeLocaleNames::English();
  FakeLocaleNames lowerCase({"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"},
                            {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}, std::vector<std::string>(12, "m"),
                            std::vector<std::string>(12, "m"));
  struct Case {
    ILocaleNames& names;
    int weekday, form;
    const char* text;
  };
  // Weekdays count from 1 for Sunday, so 4 is Wednesday and its initial is "W". The lower-case
  // locale shows that each form is capitalised, and a form outside the three known ones gives an
  // empty string.
  const Case cases[] = {
      {english, 2, dnFull, "Monday"},
      {english, 1, dnShort, "Sun"},
      {english, 4, dnInitial, "W"},
      {lowerCase, 7, dnFull, "Saturday"},
      {lowerCase, 3, dnShort, "Tue"},
      {lowerCase, 6, dnInitial, "F"},
      {english, 2, 3, ""},
      {english, 2, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DayNameText(c.names, c.weekday, c.form), c.text) << c.weekday << "/" << c.form;
}

TEST(Labels, RussianDayNamesStayAsTheLocaleWritesThem) {
  FakeLocaleNames russian;
  EXPECT_EQ(DayNameText(russian, 4, dnFull), RussianSystemText("среда"));
  EXPECT_EQ(DayNameText(russian, 2, dnShort), RussianSystemText("пн"));
  // The initial is one whole character: two bytes of UTF-8 on Linux, one byte in code page 1251.
  const std::string initial = DayNameText(russian, 2, dnInitial);
  EXPECT_EQ(initial, RussianSystemText("п"));
  EXPECT_EQ(initial, FirstCharacter(russian.FullDayName(2)));
}

TEST(Labels, MonthTitleEndsWithABlank) {
  auto english = FakeLocaleNames::English();
  struct Case {
    int form;
    bool showYear;
    const char* title;
  };
  // The year brings its own leading blank and the closing blank is added regardless. With an
  // unknown form the name is empty, which leaves " 2007 " with the year and a single " " without
  // it.
  const Case cases[] = {
      {mnFull, true, "December 2007 "}, {mnFull, false, "December "}, {mnShort, true, "Dec 2007 "},
      {mnShort, false, "Dec "},         {2, true, " 2007 "},          {-1, false, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(MonthTitleText(english, c.form, c.showYear, 12, 2007), c.title) << c.form;
}

// The Russian title keeps its small first letter while "mar" becomes "Mar": the rule depends on
// the letter being ASCII, not on the form asked for.
TEST(Labels, MonthTitleCapitalizesOnlyAsciiNames) {
  FakeLocaleNames russian;
  EXPECT_EQ(MonthTitleText(russian, mnFull, true, 1, 2010), RussianSystemText("январь 2010 "));
  FakeLocaleNames lowerCase(std::vector<std::string>(7, "d"), std::vector<std::string>(7, "d"),
                            std::vector<std::string>(12, "march"), std::vector<std::string>(12, "mar"));
  EXPECT_EQ(MonthTitleText(lowerCase, mnShort, false, 3, 2010), "Mar ");
}

}  // namespace
}  // namespace zorvel
