#pragma once
#include "render/MonthModel.h"

namespace zorvel {

// Days counted from 1 January 1970, so that spans and transfers are plain arithmetic.
int DayNumberOf(const TDate& date);
TDate DateOfDayNumber(int dayNumber);

// A range of whole days, both ends included.
struct TDayRange {
  TDate First;
  TDate Last;
};

TDayRange MonthRange(int year, int month);

}  // namespace zorvel
