#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "base/Error.h"
#include "render/MonthModel.h"

namespace zorvel {
namespace {

constexpr int kMondayStart = 1;
constexpr int kSundayStart = 7;

std::vector<int> WeekNumbers(const TMonthModel& model) {
  std::vector<int> numbers;
  for (int line = 0; line < model.LineCount; ++line) numbers.push_back(LineWeekNumber(model, line));
  return numbers;
}

TEST(Calendar, DaysInMonthFollowsTheGregorianLeapRule) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {{2023, 2, 28}, {2024, 2, 29},  {1900, 2, 28}, {2000, 2, 29},
                        {2023, 4, 30}, {2023, 12, 31}, {2023, 1, 31}};
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(Calendar, WeekdayCountsFromSunday) {
  struct Case {
    TDate date;
    int weekday;
  };
  const Case cases[] = {{{2007, 12, 1}, 7}, {{2010, 1, 1}, 6}, {{2024, 9, 1}, 1},
                        {{2000, 2, 29}, 3}, {{2021, 2, 1}, 2}, {{1999, 12, 31}, 6}};
  for (const auto& c : cases) EXPECT_EQ(WeekdayOf(c.date), c.weekday) << c.date.Year << "-" << c.date.Month;
}

TEST(Calendar, IsoWeekNumbersAcrossYearEnds) {
  struct Case {
    TDate date;
    int week;
  };
  // 1992, 2014 and 2025 start on a Wednesday: only the leap year of them has 53 weeks.
  const Case cases[] = {
      {{2007, 12, 31}, 1},  {{2008, 12, 29}, 1}, {{2005, 1, 2}, 53},   {{2004, 12, 31}, 53}, {{2010, 1, 3}, 53},
      {{2010, 1, 4}, 1},    {{2021, 1, 3}, 53},  {{2020, 12, 31}, 53}, {{2023, 1, 1}, 52},   {{2026, 6, 15}, 25},
      {{2015, 12, 31}, 53}, {{2016, 1, 1}, 53},  {{2019, 12, 30}, 1},  {{1992, 12, 31}, 53}, {{2014, 12, 29}, 1},
      {{2014, 12, 28}, 52}, {{2025, 12, 31}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsoWeekNumber(c.date), c.week) << c.date.Year << "-" << c.date.Month << "-" << c.date.Day;
}

// Months of 2024 whose 1st falls on each weekday, Sunday first.
TEST(MonthModel, LeadingBlanksForEveryFirstWeekday) {
  struct Case {
    int month;
    int mondayStart, sundayStart;
  };
  const Case cases[] = {{9, 6, 0}, {1, 0, 1}, {10, 1, 2}, {5, 2, 3}, {2, 3, 4}, {3, 4, 5}, {6, 5, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(BuildMonthModel({2024, c.month, 1}, kMondayStart, 1).LeadingBlanks, c.mondayStart) << c.month;
    EXPECT_EQ(BuildMonthModel({2024, c.month, 1}, kSundayStart, 1).LeadingBlanks, c.sundayStart) << c.month;
  }
}

TEST(MonthModel, LineCountHoldsEveryDay) {
  struct Case {
    TDate date;
    int weekStart, weeksPerLine, lines;
  };
  const Case cases[] = {
      {{2024, 9, 10}, kMondayStart, 1, 6},                                        // 1st a Sunday, 30 days
      {{2024, 9, 10}, kMondayStart, 2, 3}, {{2023, 12, 10}, kMondayStart, 1, 5},  // 1st a Friday, 31 days
      {{2021, 2, 10}, kMondayStart, 1, 4},                                        // fits exactly
      {{2021, 2, 10}, kMondayStart, 2, 2}, {{2021, 2, 10}, kSundayStart, 1, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BuildMonthModel(c.date, c.weekStart, c.weeksPerLine).LineCount, c.lines)
        << c.date.Month << " K=" << c.weeksPerLine;
}

TEST(MonthModel, FebruaryOfACommonYearStartingOnMondayFillsFourLinesExactly) {
  const TMonthModel model = BuildMonthModel({2021, 2, 14}, kMondayStart, 1);
  EXPECT_EQ(model.DayCount, 28);
  EXPECT_EQ(model.LeadingBlanks, 0);
  EXPECT_EQ(model.Today, 14);
  ASSERT_EQ(model.LineCount, 4);
  for (int cell = 0; cell < 28; ++cell) EXPECT_EQ(CellDay(model, cell), cell + 1);
  EXPECT_EQ(CellDay(model, 28), 0);
}

TEST(MonthModel, December2007WeeksFromMonday) {
  const TMonthModel model = BuildMonthModel({2007, 12, 5}, kMondayStart, 1);
  EXPECT_EQ(model.LeadingBlanks, 5);
  EXPECT_EQ(model.LineCount, 6);
  EXPECT_THAT(WeekNumbers(model), ::testing::ElementsAre(48, 49, 50, 51, 52, 1));
  // The last line holds only Monday the 31st.
  EXPECT_EQ(CellDay(model, 35), 31);
  EXPECT_EQ(CellDay(model, 36), 0);
}

TEST(MonthModel, January2010WeeksFromSundayRepeatTheLastNumber) {
  const TMonthModel model = BuildMonthModel({2010, 1, 5}, kSundayStart, 1);
  EXPECT_EQ(model.LeadingBlanks, 5);
  EXPECT_EQ(model.LineCount, 6);
  EXPECT_THAT(WeekNumbers(model), ::testing::ElementsAre(53, 1, 2, 3, 4, 4));
}

// The last line's number comes from the month's last day, which can lie in the ISO week
// after the one of the line's first day (weeks from Sunday) or in the next year's week 1.
TEST(MonthModel, LineWeekNumbersAcrossWeekAndYearBoundaries) {
  struct Case {
    TDate date;
    int weekStart;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {{2026, 9, 1}, kSundayStart, {36, 37, 38, 39, 40}},   // last line Sunday 27 .. Wednesday 30
      {{2014, 12, 1}, kSundayStart, {49, 50, 51, 52, 1}},   // Sunday 28 .. Wednesday 31 of a 52-week year
      {{2020, 12, 1}, kSundayStart, {49, 50, 51, 52, 53}},  // Sunday 27 .. Thursday 31 of a 53-week year
      {{2025, 12, 1}, kMondayStart, {49, 50, 51, 52, 1}},   // Monday 29 .. Wednesday 31
  };
  for (const auto& c : cases)
    EXPECT_THAT(WeekNumbers(BuildMonthModel(c.date, c.weekStart, 1)), ::testing::ElementsAreArray(c.numbers))
        << c.date.Year << "-" << c.date.Month << " start " << c.weekStart;
}

TEST(MonthModel, CellsBeforeTheFirstAndAfterTheLastAreEmpty) {
  const TMonthModel model = BuildMonthModel({2007, 12, 1}, kMondayStart, 2);
  struct Case {
    int cell, day;
  };
  const Case cases[] = {{0, 0}, {4, 0}, {5, 1}, {13, 9}, {35, 31}, {36, 0}, {41, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(CellDay(model, c.cell), c.day) << c.cell;
}

TEST(MonthModel, WeekendIsSaturdayAndSundayWhateverTheWeekStart) {
  for (int weekStart : {kMondayStart, kSundayStart}) {
    const TMonthModel model = BuildMonthModel({2007, 12, 1}, weekStart, 1);
    EXPECT_TRUE(IsWeekend(model, 1));   // Saturday
    EXPECT_TRUE(IsWeekend(model, 2));   // Sunday
    EXPECT_FALSE(IsWeekend(model, 3));  // Monday
    EXPECT_FALSE(IsWeekend(model, 7));  // Friday
    EXPECT_TRUE(IsWeekend(model, 29));  // Saturday
  }
}

TEST(MonthModel, WeekdayPositionsRepeatEverySevenCells) {
  std::vector<int> monday, sunday;
  for (int position = 0; position < 14; ++position) {
    monday.push_back(WeekdayAt(kMondayStart, position));
    sunday.push_back(WeekdayAt(kSundayStart, position));
  }
  EXPECT_THAT(monday, ::testing::ElementsAre(2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1));
  EXPECT_THAT(sunday, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7));
}

// A settings file can leave the week-span group without a selection; the week line
// length is then zero and the install must stop with a message, not crash.
TEST(MonthModel, NoWeeksPerLineIsReportedAsAnError) {
  try {
    BuildMonthModel({2024, 1, 1}, kMondayStart, 0);
    FAIL() << "expected an error";
  } catch (const TError& error) {
    EXPECT_STREQ(error.what(), "Division by zero");
  }
}

}  // namespace
}  // namespace zorvel
