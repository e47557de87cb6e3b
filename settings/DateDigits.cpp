/*
 * Turns the digits of a date text into numbers and puts a two-digit year into a century.
 */
#include "settings/DateDigits.h"

#include <cctype>

namespace zorvel {

std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t maxDigits, size_t& digits) {
  int value = 0;
  digits = 0;
  // The digit limit also bounds the value: up to nine digits fit a 32-bit int.
  while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos++] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

int WidenYear(int year, int pivotYear) {
  // With pivot 2026, 76 stays 2076, but 77 gives 2077, which is past 2076 and becomes 1977.
  int widened = pivotYear / 100 * 100 + year;
  if (widened > pivotYear + 50) widened -= 100;
  if (widened <= pivotYear - 50) widened += 100;
  return widened;
}

}  // namespace zorvel
