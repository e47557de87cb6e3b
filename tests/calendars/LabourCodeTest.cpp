#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendars/LabourCode.h"

namespace zorvel {
namespace {

std::vector<TMonthDay> AfterJanuary(const std::vector<TDate>& days) {
  std::vector<TMonthDay> result;
  for (const TDate& d : days) {
    if (d.Month > 1) result.push_back({d.Month, d.Day});
  }
  return result;
}

bool SameDays(const std::vector<TMonthDay>& a, const std::vector<TMonthDay>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Month != b[i].Month || a[i].Day != b[i].Day) return false;
  }
  return true;
}

std::string Text(const std::vector<TMonthDay>& days) {
  std::string text;
  for (const TMonthDay& d : days) text += std::to_string(d.Day) + "." + std::to_string(d.Month) + " ";
  return text;
}

// Each year's days off after January, transfers included.
TEST(LabourCode, HolidaysAndTheirTransfersOverSeveralYears) {
  struct Case {
    int year;
    std::vector<TMonthDay> days;
  };
  const Case cases[] = {
      // 1 May and 12 June on Saturdays, 9 May on a Sunday.
      {2027, {{2, 23}, {3, 8}, {5, 1}, {5, 3}, {5, 9}, {5, 10}, {6, 12}, {6, 14}, {11, 4}}},
      // 23 February on a Sunday moves to Monday; 8 March on a Saturday to Monday the 10th.
      {2025, {{2, 23}, {2, 24}, {3, 8}, {3, 10}, {5, 1}, {5, 9}, {6, 12}, {11, 4}}},
      {2022, {{2, 23}, {3, 8}, {5, 1}, {5, 2}, {5, 9}, {6, 12}, {6, 13}, {11, 4}}},
      // 9 May on a Saturday: the Sunday after it is no working day either.
      {2026, {{2, 23}, {3, 8}, {3, 9}, {5, 1}, {5, 9}, {5, 11}, {6, 12}, {11, 4}}},
      {2028, {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}, {11, 6}}},
  };
  for (const Case& c : cases) {
    const std::vector<TMonthDay> got = AfterJanuary(LabourCodeDaysOff(c.year));
    EXPECT_TRUE(SameDays(got, c.days)) << c.year << ": " << Text(got);
  }
}

// 2, 3 January 2027 are a Saturday and a Sunday, 1 January 2028 a Saturday: nothing moves.
TEST(LabourCode, JanuaryWeekendDaysAreNotMoved) {
  for (int year : {2027, 2028, 2022}) {
    std::vector<TMonthDay> january;
    for (const TDate& d : LabourCodeDaysOff(year)) {
      if (d.Month == 1) january.push_back({d.Month, d.Day});
    }
    EXPECT_TRUE(SameDays(january, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}))
        << year << ": " << Text(january);
  }
}

// 1 May 2027 is a Saturday, 2 May a Sunday.
TEST(LabourCode, ATransferLandingOnADayOffMovesOn) {
  struct Case {
    std::vector<TMonthDay> fixed, movable, expected;
  };
  const Case cases[] = {
      // Monday the 3rd is a holiday of its own: the Saturday's day off goes to Tuesday.
      {{{5, 3}}, {{5, 1}}, {{5, 1}, {5, 3}, {5, 4}}},
      // Both weekend holidays move: the second steps over the first one's Monday.
      {{}, {{5, 1}, {5, 2}}, {{5, 1}, {5, 2}, {5, 3}, {5, 4}}},
      // A weekday holiday gives nothing.
      {{}, {{5, 4}}, {{5, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<TMonthDay> got;
    for (const TDate& d : DaysOffWithTransfers(2027, c.fixed, c.movable)) got.push_back({d.Month, d.Day});
    EXPECT_TRUE(SameDays(got, c.expected)) << Text(got);
  }
}

}  // namespace
}  // namespace zorvel
