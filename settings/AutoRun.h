#pragma once
#include <string>

#include "render/MonthModel.h"
#include "settings/DateFormat.h"

namespace zorvel {

// Whether the automatic install at start is due: the stored date of the last install is
// not later than today. A stored text that is no date throws "'%s' is not a valid date".
bool IsAutoInstallDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today);

}  // namespace zorvel
