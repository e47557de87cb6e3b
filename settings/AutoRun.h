#pragma once
#include <string>

#include "render/MonthModel.h"
#include "settings/DateFormat.h"

namespace zorvel {

// Whether the automatic install at start is due: the stored date of the last install
// (ReadStoredDate) is not later than today. A stored text that is no date counts as today.
bool IsAutoInstallDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today);

// Whether the scheduler's refresh is due: the calendar on the screen is from a day
// before today (ReadStoredDate). A stored text that is no date tells nothing of that day,
// so the refresh installs, and the file then holds a date again.
bool IsRefreshDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today);

}  // namespace zorvel
