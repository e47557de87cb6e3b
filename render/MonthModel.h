#pragma once
#include <array>
#include <compare>

namespace zorvel {

struct TDate {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  friend auto operator<=>(const TDate&, const TDate&) = default;
};

// What the user's calendars say of a day; None leaves it to the weekday rule.
enum class TDayMark : unsigned char { None, Off, Work };
// By day of the month, 1 to 31; [0] is unused.
using TDayMarks = std::array<TDayMark, 32>;
// By day of the month, as TDayMarks: true where an event of the user's takes place.
using TEventDays = std::array<bool, 32>;

// The month of one install: which day each grid cell shows and how the cells are grouped
// into week lines. Cells are numbered in reading order, i = 7 x WeeksPerLine x line + position.
struct TMonthModel {
  int Year = 0;
  int Month = 0;
  int Today = 0;
  int DayCount = 0;
  int LeadingBlanks = 0;
  int LineCount = 0;
  int WeekStartCode = 1;  // number (1 = Sunday .. 7 = Saturday) of the week's last day
  int WeeksPerLine = 1;
  TDayMarks Marks{};
  TEventDays EventDays{};
};

int DaysInMonth(int year, int month);
int WeekdayOf(const TDate& date);  // 1 = Sunday .. 7 = Saturday
int IsoWeekNumber(const TDate& date);

// Fails with TError "Division by zero" when weeksPerLine is below 1 (a settings file can
// leave the week-span group with no selection).
TMonthModel BuildMonthModel(const TDate& today, int weekStartCode, int weeksPerLine);
// The day a cell shows, or 0 for an empty cell.
int CellDay(const TMonthModel& model, int cell);
bool IsWeekend(const TMonthModel& model, int day);
// A day is drawn as a day off when a calendar marks it so, or, unmarked, when it is a
// Saturday or a Sunday.
bool IsDayOff(const TMonthModel& model, int day);
bool HasEvents(const TMonthModel& model, int day);
// The ISO week shown for a week line; meaningful with one week per line.
int LineWeekNumber(const TMonthModel& model, int line);
int WeekdayAt(int weekStartCode, int position);

}  // namespace zorvel
