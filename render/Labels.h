#pragma once
#include <string>

#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

std::string CapitalizeFirst(const std::string& text);  // ASCII rule only
std::string UpperCaseAscii(const std::string& text);
std::string DayNameText(ILocaleNames& names, int weekday, int dayNameForm);
std::string MonthTitleText(ILocaleNames& names, int monthNameForm, bool showYear, int month, int year);

}  // namespace zorvel
