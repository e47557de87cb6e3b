/*
 * Reads a typed date by a Windows date picture. SplitPattern cuts the picture into day, month,
 * year and literal items, and ParseDateByPattern walks them with a single position in the text,
 * which each item moves forward. The first mismatch ends the walk with no date.
 */
#include "platform/win32/system/Win32DatePattern.h"

#include <vector>

namespace zorvel {
namespace {

enum class TPart { Day, Month, Year, Literal, Unreadable };

struct TPatternItem {
  TPart Part;
  std::string Text;  // the literal's characters
};

// Three or more letters d or M stand for names, which are not read. A year run of any length is
// accepted, since the digits typed decide how it is taken.
TPart PartOfRun(char letter, size_t length) {
  switch (letter) {
    case 'd':
      return length <= 2 ? TPart::Day : TPart::Unreadable;
    case 'M':
      return length <= 2 ? TPart::Month : TPart::Unreadable;
    case 'y':
      return TPart::Year;
    default:
      return TPart::Unreadable;  // 'g': the era
  }
}

// A quoted literal from the opening quote at `at`; "''" inside stands for one quote.
size_t ReadQuoted(const std::string& pattern, size_t at, std::string& literal) {
  size_t i = at + 1;
  while (i < pattern.size()) {
    if (pattern[i] != '\'') {
      literal += pattern[i++];
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      literal += '\'';
      i += 2;
    } else {
      return i + 1;
    }
  }
  // A quote left open takes the rest of the picture as its literal.
  return i;
}

std::vector<TPatternItem> SplitPattern(const std::string& pattern) {
  std::vector<TPatternItem> items;
  // Neighbouring literals, quoted or not, join into one item.
  auto addLiteral = [&items](const std::string& text) {
    if (items.empty() || items.back().Part != TPart::Literal) items.push_back({TPart::Literal, {}});
    items.back().Text += text;
  };
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == 'd' || c == 'M' || c == 'y' || c == 'g') {
      size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      items.push_back({PartOfRun(c, end - i), {}});
      i = end;
    } else if (c == '\'') {
      std::string literal;
      i = ReadQuoted(pattern, i, literal);
      addLiteral(literal);
    } else {
      addLiteral(std::string(1, c));
      ++i;
    }
  }
  return items;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Up to `maxDigits` digits at `at`; the count read goes to `digits` (0: none).
int ReadNumber(const std::string& text, size_t& at, size_t maxDigits, size_t& digits) {
  int value = 0;
  digits = 0;
  while (at < text.size() && digits < maxDigits && IsDigit(text[at])) {
    value = value * 10 + (text[at++] - '0');
    ++digits;
  }
  return value;
}

// Places a two-digit year in the hundred years that start 50 before the current one. For 2024 the
// window starts at 1974: 74 stays 1974, while 73 gives 1973, falls short and becomes 2073.
int WithCentury(int year, int currentYear) {
  const int windowStart = currentYear - 50;
  int full = windowStart / 100 * 100 + year;
  if (full < windowStart) full += 100;
  return full;
}

}  // namespace

std::optional<TDate> ParseDateByPattern(const std::string& pattern, const std::string& text, int currentYear) {
  const std::vector<TPatternItem> items = SplitPattern(pattern);
  int day = 0, month = 0, year = 0, found = 0;
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return std::nullopt;
  for (const TPatternItem& item : items) {
    size_t digits = 0;
    switch (item.Part) {
      case TPart::Unreadable:
        return std::nullopt;
      case TPart::Literal:
        // The comparison stops at the end of the text, so a text cut short fails here.
        if (text.compare(at, item.Text.size(), item.Text) != 0) return std::nullopt;
        at += item.Text.size();
        continue;
      case TPart::Day:
        day = ReadNumber(text, at, 2, digits);
        // Each part sets its own bit, 1, 2 or 4; a sum of 7 means all three were in the picture.
        found |= 1;
        break;
      case TPart::Month:
        month = ReadNumber(text, at, 2, digits);
        found |= 2;
        break;
      case TPart::Year:
        year = ReadNumber(text, at, 4, digits);
        // The count of digits decides, not the value: "24" gets a century, "0024" stays the year
        // 24.
        if (digits > 0 && digits <= 2) year = WithCentury(year, currentYear);
        found |= 4;
        break;
    }
    if (digits == 0) return std::nullopt;
  }
  // Text left over, even a trailing space, makes it no date.
  if (found != 7 || at != text.size()) return std::nullopt;
  // The month is tested before DaysInMonth is asked about it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return TDate{year, month, day};
}

}  // namespace zorvel
