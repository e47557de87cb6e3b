#pragma once
#include <vector>

#include "render/MonthModel.h"

namespace zorvel {

struct TMonthDay {
  int Month;
  int Day;
};

// The days off of `year`: the fixed holidays as they fall, and the movable ones, each of
// which, falling on a Saturday or a Sunday, also gives its day off to the next day after
// it that is neither a weekend day nor a day off already given. Sorted, each day once.
std::vector<TDate> DaysOffWithTransfers(int year, const std::vector<TMonthDay>& fixed,
                                        const std::vector<TMonthDay>& movable);

// The non-working holidays of the Labour Code of Russia in `year`, with its own transfer
// rule: a holiday other than January's that falls on a Saturday or a Sunday moves its day
// off to the next working day. The government's yearly decree of further transfers is no
// rule that can be computed: those days come from a calendar the user adds.
std::vector<TDate> LabourCodeDaysOff(int year);

}  // namespace zorvel
