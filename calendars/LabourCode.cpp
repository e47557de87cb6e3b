#include "calendars/LabourCode.h"

#include <set>

#include "calendars/DayNumber.h"

namespace zorvel {
namespace {

bool IsSaturdayOrSunday(int dayNumber) {
  const int weekday = WeekdayOf(DateOfDayNumber(dayNumber));
  return weekday == 1 || weekday == 7;
}

}  // namespace

std::vector<TDate> DaysOffWithTransfers(int year, const std::vector<TMonthDay>& fixed,
                                        const std::vector<TMonthDay>& movable) {
  std::set<int> off;
  for (const TMonthDay& h : fixed) off.insert(DayNumberOf({year, h.Month, h.Day}));
  for (const TMonthDay& h : movable) off.insert(DayNumberOf({year, h.Month, h.Day}));
  // In the order given, so that a transfer steps over the days off given before it.
  for (const TMonthDay& h : movable) {
    const int holiday = DayNumberOf({year, h.Month, h.Day});
    if (!IsSaturdayOrSunday(holiday)) continue;
    int day = holiday + 1;
    while (IsSaturdayOrSunday(day) || off.count(day) != 0) ++day;
    off.insert(day);
  }
  std::vector<TDate> days;
  for (int day : off) days.push_back(DateOfDayNumber(day));
  return days;
}

std::vector<TDate> LabourCodeDaysOff(int year) {
  // 1 to 6 and 8 January are the New Year holidays, 7 January is Christmas: none of them moves.
  static const std::vector<TMonthDay> kJanuary = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}};
  static const std::vector<TMonthDay> kMovable = {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}};
  return DaysOffWithTransfers(year, kJanuary, kMovable);
}

}  // namespace zorvel
