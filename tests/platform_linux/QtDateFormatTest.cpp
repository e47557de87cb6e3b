/*
 * Covers two layers: TShortDateFormat, which reads a date by a strftime-style pattern, and
 * QtDateFormat, which takes a locale's name and both writes and reads dates. The pattern tests go
 * through Parse, which fixes the current year, so short years there do not depend on the day of
 * the run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/linux/system/QtDateFormat.h"
#include "platform/linux/system/ShortDateFormat.h"

namespace zorvel {
namespace {

std::optional<TDate> Parse(const std::string& format, const std::string& text) {
  // 2026 is the year that two-digit years are placed around: 07 becomes 2007, and 99 becomes 1999,
  // 27 years away, rather than 2099, which is 73 away.
  return TShortDateFormat(format).Parse(text, 2026);
}

TEST(ShortDateFormatTest, ReadsTheFieldsInTheFormatsOrder) {
  struct Case {
    const char* Format;
    const char* Text;
    TDate Expected;
  };
  const Case cases[] = {
      {"%d.%m.%Y", "21.12.2007", {2007, 12, 21}},
      {"%d.%m.%Y", "  1.3.2026", {2026, 3, 1}},  // leading blanks, no leading zeros
      {"%m/%d/%Y", "12/21/2007", {2007, 12, 21}},
      {"%D", "12/21/07", {2007, 12, 21}},
      {"%F", "2007-12-21", {2007, 12, 21}},
      {"%e-%m-%y", " 5-06-99", {1999, 6, 5}},  // a short year within 50 years of 2026
      {"%d.%m.%Y", "29.02.2024", {2024, 2, 29}},
  };
  for (const Case& c : cases) {
    std::optional<TDate> date = Parse(c.Format, c.Text);
    ASSERT_TRUE(date) << c.Format << " " << c.Text;
    EXPECT_EQ(*date, c.Expected) << c.Format << " " << c.Text;
  }
}

TEST(ShortDateFormatTest, RejectsTextsThatAreNoWholeDate) {
  // Fields within range are not enough, as 31.02 shows: the day must exist in that month and year.
  // Blanks are taken in front but not behind, and a fifth digit after the year is text left over.
  const char* rejected[] = {
      "",
      "   ",
      "31.02.2026",
      "29.02.2025",
      "00.01.2026",
      "01.13.2026",
      "12/21/2007",  // another locale's format
      "21.12.2007 ",
      "21.12.2007x",
      "21.12",
      "21..12.2007",
      "a1.12.2007",
      "21.12.20071",
  };
  for (const char* text : rejected) EXPECT_FALSE(Parse("%d.%m.%Y", text)) << '"' << text << '"';
}

TEST(ShortDateFormatTest, FormatsItCannotReadBackFallBackToDayMonthYear) {
  // In turn: names of weekday and month, no year, the O modifier, and nothing at all.
  for (const char* format : {"%a %d %b %Y", "%d.%m", "%Od.%Om.%Oy", ""}) {
    EXPECT_EQ(TShortDateFormat(format).Pattern(), "%d.%m.%Y") << format;
  }
}

TEST(QtDateFormatTest, RussianShortDatesRoundTrip) {
  QtDateFormat format("ru_RU.UTF-8");
  EXPECT_EQ(format.DateToText({2007, 12, 21}), "21.12.2007");
  EXPECT_EQ(format.DateToText({2026, 3, 1}), "01.03.2026");
  for (TDate date : {TDate{2007, 12, 21}, TDate{2026, 1, 1}, TDate{2024, 2, 29}}) {
    std::optional<TDate> back = format.TextToDate(format.DateToText(date));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, date);
  }
}

TEST(QtDateFormatTest, TheCLocalesShortYearRoundTrips) {
  QtDateFormat format("C");
  // The text drops the century, so reading it back has to supply the 20 of 2007.
  EXPECT_EQ(format.DateToText({2007, 12, 21}), "12/21/07");
  std::optional<TDate> back = format.TextToDate("12/21/07");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (TDate{2007, 12, 21}));
  EXPECT_FALSE(format.TextToDate("21.12.2007"));
}

}  // namespace
}  // namespace zorvel
