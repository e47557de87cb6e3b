/*
 * Checks how dates are read and written by a Windows date picture such as dd.MM.yyyy. A table of
 * pictures and texts goes straight to ParseDateByPattern, which answers with a date or with
 * nothing. The plain tests go through Win32DateFormat instead: first with the user's own picture,
 * then with given ones, where a date turned to text must come back as the same date.
 */
#include <gtest/gtest.h>

#include "platform/win32/system/Win32DateFormat.h"
#include "platform/win32/system/Win32DatePattern.h"

namespace zorvel {
namespace {

// One row of the table; an Expected of nullopt means that the text must be refused.
struct TParseCase {
  const char* Pattern;
  const char* Text;
  std::optional<TDate> Expected;
};

class ParseDateByPatternTest : public testing::TestWithParam<TParseCase> {};

TEST_P(ParseDateByPatternTest, ReadsByThePicturesOrderAndSeparators) {
  const TParseCase& c = GetParam();
  // The fixed year 2026 keeps two-digit years independent of the day the tests run: 75 becomes
  // 2075, 49 years ahead, while 76 becomes 1976, 50 years back.
  EXPECT_EQ(ParseDateByPattern(c.Pattern, c.Text, 2026), c.Expected) << c.Pattern << " / '" << c.Text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateByPatternTest,
    testing::Values(
        // Accepted: the picture's order, one or two digits, leading blanks, years windowed.
        TParseCase{"dd.MM.yyyy", "21.12.2007", TDate{2007, 12, 21}},
        TParseCase{"dd.MM.yyyy", "  1.2.2026", TDate{2026, 2, 1}},
        TParseCase{"dd.MM.yyyy", "29.02.2024", TDate{2024, 2, 29}},
        TParseCase{"dd.MM.yyyy", "21.12.07", TDate{2007, 12, 21}},
        TParseCase{"dd.MM.yy", "01.01.75", TDate{2075, 1, 1}}, TParseCase{"dd.MM.yy", "01.01.76", TDate{1976, 1, 1}},
        TParseCase{"M/d/yyyy", "12/21/2007", TDate{2007, 12, 21}},
        TParseCase{"yyyy-MM-dd", "2007-12-21", TDate{2007, 12, 21}},
        TParseCase{"yyyy. MM. dd.", "2007. 12. 21.", TDate{2007, 12, 21}},
        TParseCase{"dd'de'MM'de'yyyy", "21de12de2007", TDate{2007, 12, 21}},
        // Refused: nothing there, another format, no such day, text left over or missing.
        TParseCase{"dd.MM.yyyy", "", std::nullopt}, TParseCase{"dd.MM.yyyy", "   ", std::nullopt},
        TParseCase{"dd.MM.yyyy", "12/21/2007", std::nullopt}, TParseCase{"dd.MM.yyyy", "2007-12-21", std::nullopt},
        TParseCase{"dd.MM.yyyy", "31.02.2026", std::nullopt}, TParseCase{"dd.MM.yyyy", "29.02.2026", std::nullopt},
        TParseCase{"dd.MM.yyyy", "21.13.2007", std::nullopt}, TParseCase{"dd.MM.yyyy", "00.12.2007", std::nullopt},
        TParseCase{"dd.MM.yyyy", "21.12.2007 ", std::nullopt}, TParseCase{"dd.MM.yyyy", "21.12.2007x", std::nullopt},
        TParseCase{"dd.MM.yyyy", "21.12", std::nullopt}, TParseCase{"dd.MM.yyyy", "21.12.", std::nullopt},
        TParseCase{"dd.MM.yyyy", "123.12.2007", std::nullopt}, TParseCase{"dd.MM.yyyy", "-1.12.2007", std::nullopt},
        // Pictures without a readable day, month and year read nothing.
        TParseCase{"dd.MM", "21.12", std::nullopt}, TParseCase{"dd MMMM yyyy", "21 12 2007", std::nullopt}));

TEST(Win32DateFormat, UserFormatIsTheRussianShortDate) {
  // The wine prefix runs with a Russian locale, as the program's users do.
  EXPECT_EQ(UserShortDatePattern(), "dd.MM.yyyy");
  // Built without a picture, the format must write in the user's own, so these texts hold only
  // under the Russian locale.
  Win32DateFormat format;
  EXPECT_EQ(format.DateToText({2007, 12, 21}), "21.12.2007");
  EXPECT_EQ(format.DateToText({2026, 3, 1}), "01.03.2026");
}

TEST(Win32DateFormat, WhatItWritesItReadsBack) {
  // The picture d.M.yy drops the century, so its round trip works only if 07, 24 and 26 are all
  // read back into the 2000s.
  for (const char* pattern : {"dd.MM.yyyy", "d.M.yy", "M/d/yyyy", "yyyy-MM-dd"}) {
    Win32DateFormat format(pattern);
    for (const TDate date : {TDate{2007, 12, 21}, TDate{2024, 2, 29}, TDate{2026, 1, 1}}) {
      const std::string text = format.DateToText(date);
      EXPECT_EQ(format.TextToDate(text), date) << pattern << " wrote '" << text << "'";
    }
  }
}

}  // namespace
}  // namespace zorvel
