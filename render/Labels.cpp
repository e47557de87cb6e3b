/*
 * Builds the texts for weekday cells and the title from locale names. The form settings choose the
 * name, and the case is changed byte by byte for a-z alone.
 */
#include "render/Labels.h"

#include "render/CalendarStyle.h"
#include "render/Text.h"

namespace zorvel {
namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string CapitalizeFirst(const std::string& text) {
  std::string result = text;
  if (!result.empty()) result[0] = UpperAscii(result[0]);
  return result;
}

std::string UpperCaseAscii(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = UpperAscii(c);
  return result;
}

std::string DayNameText(ILocaleNames& names, int weekday, int dayNameForm) {
  switch (dayNameForm) {
    case dnFull:
      return CapitalizeFirst(names.FullDayName(weekday));
    case dnShort:
      return CapitalizeFirst(names.ShortDayName(weekday));
    case dnInitial:
      // The initial comes from the full name, not the short one.
      return UpperCaseAscii(FirstCharacter(names.FullDayName(weekday)));
    default:
      return {};
  }
}

std::string MonthTitleText(ILocaleNames& names, int monthNameForm, bool showYear, int month, int year) {
  std::string name;
  // Neither test matches an unknown form, so the name stays empty and the year can still follow.
  if (monthNameForm == mnFull) name = names.FullMonthName(month);
  if (monthNameForm == mnShort) name = names.ShortMonthName(month);
  std::string title = CapitalizeFirst(name);
  if (showYear) {
    title += ' ';
    title += std::to_string(year);
  }
  // The blank is added with or without a year: "march" and 2024 give "March 2024 ".
  title += ' ';
  return title;
}

}  // namespace zorvel
