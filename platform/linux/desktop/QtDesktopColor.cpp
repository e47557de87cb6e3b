/*
 * Turns a colour into "#rrggbb" text and back, yielding nothing for text that is not "#" and three
 * equally wide hex channels of two or four digits.
 */
#include "platform/linux/desktop/QtDesktopColor.h"

#include <cstdio>

namespace zorvel {

namespace {

std::optional<int> HexValue(const std::string& digits) {
  int value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::string DesktopColorText(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::optional<TColor> ParseDesktopColor(const std::string& text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  // The division rounds down, so "#12345678" also gives width 2; the length check then drops it,
  // having 9 characters instead of 7.
  const size_t width = (text.size() - 1) / 3;
  if ((width != 2 && width != 4) || text.size() != 1 + 3 * width) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    // Of a 16-bit channel only the high byte counts.
    const auto value = HexValue(text.substr(1 + i * width, 2));
    // Checks the low byte too: "#12zz00000000" fails although its first two digits are good.
    const auto rest = HexValue(text.substr(1 + i * width, width));
    if (!value || !rest) return std::nullopt;
    channels[i] = *value;
  }
  return RGBColor(channels[0], channels[1], channels[2]);
}

}  // namespace zorvel
