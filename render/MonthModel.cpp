/*
 * Turns a date and two settings into the numbers that lay a month out in a grid, then answers
 * questions about single cells, days and lines. BuildMonthModel comes first, and the query
 * functions read the model it returns. All weekday and week arithmetic rests on WeekdayOf.
 * BuildMonthModel leaves Marks and EventDays at their defaults, so until they are filled no day
 * has events and days off follow the weekend rule.
 */
#include "render/MonthModel.h"

#include <cstdlib>

#include "base/Error.h"

namespace zorvel {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DayOfYear(const TDate& date) {
  int day = date.Day;
  for (int month = 1; month < date.Month; ++month) day += DaysInMonth(date.Year, month);
  return day;
}

// ISO numbering: 1 = Monday .. 7 = Sunday.
int IsoWeekday(const TDate& date) { return (WeekdayOf(date) + 5) % 7 + 1; }

// A year has 53 ISO weeks when it starts on a Thursday, or on a Wednesday in a leap year.
int IsoWeeksInYear(int year) {
  const int first = IsoWeekday({year, 1, 1});
  return first == 4 || (first == 3 && IsLeapYear(year)) ? 53 : 52;
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[(month - 1) % 12];
}

int WeekdayOf(const TDate& date) {
  // Sakamoto's method counts January and February as months of the year before.
  static constexpr int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = date.Month < 3 ? date.Year - 1 : date.Year;
  const int sunday0 = (y + y / 4 - y / 100 + y / 400 + kMonthOffset[date.Month - 1] + date.Day) % 7;
  return sunday0 + 1;
}

int IsoWeekNumber(const TDate& date) {
  // Friday 1 January 2027 gives (1 - 5 + 10) / 7 = 0, so it falls in the last week of 2026, week
  // 53. Tuesday 31 December 2024 gives 374 / 7 = 53 in a year of 52 weeks, so it is in week 1.
  const int week = (DayOfYear(date) - IsoWeekday(date) + 10) / 7;
  if (week < 1) return IsoWeeksInYear(date.Year - 1);
  if (week > IsoWeeksInYear(date.Year)) return 1;
  return week;
}

TMonthModel BuildMonthModel(const TDate& today, int weekStartCode, int weeksPerLine) {
  if (weeksPerLine < 1) throw TError("Division by zero");
  TMonthModel model;
  model.Year = today.Year;
  model.Month = today.Month;
  model.Today = today.Day;
  model.DayCount = DaysInMonth(today.Year, today.Month);
  model.WeekStartCode = weekStartCode;
  model.WeeksPerLine = weeksPerLine;
  const int firstWeekday = WeekdayOf({today.Year, today.Month, 1});
  // With code 1 and a month starting on Thursday (5), |1 - 5| - 1 = 3 blanks. Starting on Sunday
  // gives -1, which means six blanks.
  const int blanks = std::abs(weekStartCode % 7 - firstWeekday) - 1;
  model.LeadingBlanks = blanks < 0 ? 6 : blanks;
  const int lineLength = 7 * weeksPerLine;
  const int cells = model.DayCount + model.LeadingBlanks;
  model.LineCount = cells / lineLength + (cells % lineLength != 0 ? 1 : 0);
  return model;
}

int CellDay(const TMonthModel& model, int cell) {
  const int day = cell - model.LeadingBlanks + 1;
  return day >= 1 && day <= model.DayCount ? day : 0;
}

bool IsWeekend(const TMonthModel& model, int day) {
  const int weekday = WeekdayOf({model.Year, model.Month, day});
  return weekday == 7 || weekday == 1;
}

bool IsDayOff(const TMonthModel& model, int day) {
  const TDayMark mark = day >= 1 && day < static_cast<int>(model.Marks.size()) ? model.Marks[day] : TDayMark::None;
  // A Work mark makes even a Saturday a working day.
  if (mark == TDayMark::None) return IsWeekend(model, day);
  return mark == TDayMark::Off;
}

bool HasEvents(const TMonthModel& model, int day) {
  return day >= 1 && day < static_cast<int>(model.EventDays.size()) && model.EventDays[day];
}

int LineWeekNumber(const TMonthModel& model, int line) {
  // The line's last cell decides; a last line that ends in empty cells takes the month's last day.
  int day = 7 * (line + 1) - model.LeadingBlanks;
  if (day > model.DayCount) day = model.DayCount;
  return IsoWeekNumber({model.Year, model.Month, day});
}

int WeekdayAt(int weekStartCode, int position) { return (weekStartCode + position) % 7 + 1; }

}  // namespace zorvel
