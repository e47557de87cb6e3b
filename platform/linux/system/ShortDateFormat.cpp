/*
 * Reduces a strftime date format to one day, one month and one year field with literals between
 * them, and reads dates by walking that pattern. The constructor expands shorthands before it
 * checks the result, so Parse can rely on a known field letter after every '%'. Parse checks the
 * ranges only once the whole text is consumed.
 */
#include "platform/linux/system/ShortDateFormat.h"

#include <cctype>
#include <string_view>

#include "settings/DateDigits.h"

namespace zorvel {
namespace {

constexpr const char* kFallbackPattern = "%d.%m.%Y";

std::string ExpandShorthands(const std::string& format) {
  std::string expanded;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      const char conversion = format[++i];
      if (conversion == 'D') {
        expanded += "%m/%d/%y";
      } else if (conversion == 'F') {
        expanded += "%Y-%m-%d";
      } else {
        // The pair is copied whole, so the second '%' of "%%D" does not start a shorthand; Usable
        // then rejects the "%%".
        expanded += '%';
        expanded += conversion;
      }
    } else {
      expanded += format[i];
    }
  }
  return expanded;
}

// Each of day, month and year exactly once, and no other conversion.
bool Usable(const std::string& pattern) {
  int days = 0, months = 0, years = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (i + 1 >= pattern.size()) return false;
    switch (pattern[++i]) {
      case 'd':
      case 'e':
        ++days;
        break;
      case 'm':
        ++months;
        break;
      case 'Y':
      case 'y':
        ++years;
        break;
      default:
        return false;
    }
  }
  return days == 1 && months == 1 && years == 1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Digits at `pos`, at most `maxDigits` of them, after any blanks.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t maxDigits, size_t& digits) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return ReadDigits(text, pos, maxDigits, digits);
}

}  // namespace

TShortDateFormat::TShortDateFormat(const std::string& strftimeFormat) : pattern_(ExpandShorthands(strftimeFormat)) {
  if (!Usable(pattern_)) pattern_ = kFallbackPattern;
}

std::optional<TDate> TShortDateFormat::Parse(const std::string& text, int pivotYear) const {
  TDate date;
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  for (size_t i = 0; i < pattern_.size(); ++i) {
    if (pattern_[i] != '%') {
      if (pos >= text.size() || text[pos] != pattern_[i]) return std::nullopt;
      ++pos;
      continue;
    }
    const char field = pattern_[++i];
    const bool isYear = field == 'Y' || field == 'y';
    size_t digits = 0;
    std::optional<int> number = ReadNumber(text, pos, isYear ? 4 : 2, digits);
    if (!number) return std::nullopt;
    if (isYear) {
      // The number of digits decides, not the value: "05" is widened around pivotYear, while
      // "0005" stays year 5.
      date.Year = digits <= 2 ? WidenYear(*number, pivotYear) : *number;
    } else if (field == 'm') {
      date.Month = *number;
    } else {
      date.Day = *number;
    }
  }
  // Anything left after the pattern rejects the text, even a single blank.
  if (pos != text.size()) return std::nullopt;
  if (date.Year < 1 || date.Month < 1 || date.Month > 12) return std::nullopt;
  // The month is known to be 1 to 12 by now, and the year settles February: 29.02.2024 passes,
  // 29.02.2023 does not.
  if (date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month)) return std::nullopt;
  return date;
}

}  // namespace zorvel
