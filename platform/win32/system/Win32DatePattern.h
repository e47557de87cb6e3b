#pragma once
#include <optional>
#include <string>

#include "render/MonthModel.h"

namespace zorvel {

// Reads a date written by a Windows date picture ("dd.MM.yyyy", "M/d/yy",
// "yyyy-MM-dd", literals in single quotes): the picture gives the order of day, month
// and year and the text between them. Leading blanks are skipped; the rest of the text
// has to match the picture to its end and name a real day. Day and month take one or
// two digits, the year up to four; a year of one or two digits lies within 50 years
// before and 49 after `currentYear`. A picture that lacks day, month or year, or that
// holds names (ddd, MMM) or an era, reads nothing.
std::optional<TDate> ParseDateByPattern(const std::string& pattern, const std::string& text, int currentYear);

}  // namespace zorvel
