#pragma once
#include <optional>
#include <string>

#include "render/MonthModel.h"
#include "settings/DateFormat.h"

namespace zorvel {

// The date of the last install as the settings file holds it. Read first in the user's
// short format; a text that format does not read may have been written under another
// locale (the user changed the system's language, or a log-on runs in C.UTF-8), so it is
// then read in the formats the program itself may have written: day-month-year with ".",
// "/" or "-" between the fields, and ISO 8601. Years of two digits lie within 50 years of
// `today`. A text that two of those formats read as different days (01/02/2000, day
// first in Britain and month first in America) is no date: a day read wrongly could put
// the next install weeks away. Nothing when no format reads it.
std::optional<TDate> ReadStoredDate(IDateFormat& format, const std::string& text, const TDate& today);

}  // namespace zorvel
