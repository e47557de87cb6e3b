/*
 * Converts dates to and from a day count by integer arithmetic alone; the two directions undo each
 * other for valid dates, and neither checks its input.
 */
#include "calendars/DayNumber.h"

namespace zorvel {

// Civil-calendar conversions counted in 400-year eras of 146097 days, the year starting
// in March so that the leap day ends it.
int DayNumberOf(const TDate& date) {
  const int y = date.Month <= 2 ? date.Year - 1 : date.Year;
  // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and
  // yearOfEra 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  // March counts as month 0; April gives (153 + 2) / 5 = 31 days before it.
  const int dayOfYear = (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

TDate DateOfDayNumber(int dayNumber) {
  const int z = dayNumber + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  // Taking out leap days keeps the era's last day, 146096, in year 399: 145999 / 365.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year begun in March, hence the added 1.
  const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

TDayRange MonthRange(int year, int month) { return {{year, month, 1}, {year, month, DaysInMonth(year, month)}}; }

}  // namespace zorvel
