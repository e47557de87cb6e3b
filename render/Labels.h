#pragma once
#include <string>

#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

// Only a-z change: locale names in other scripts keep the case the locale gives them.
std::string CapitalizeFirst(const std::string& text);
std::string UpperCaseAscii(const std::string& text);

// The weekday's label in the given form; an unknown form gives an empty text.
std::string DayNameText(ILocaleNames& names, int weekday, int dayNameForm);
// The month name (empty for an unknown form), then " year" when asked, then one blank.
std::string MonthTitleText(ILocaleNames& names, int monthNameForm, bool showYear, int month, int year);

}  // namespace zorvel
