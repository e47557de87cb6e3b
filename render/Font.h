#pragma once
#include <cstdint>
#include <string>

#include "render/Color.h"

namespace zorvel {

constexpr uint8_t DEFAULT_CHARSET_CODE = 1;
constexpr uint8_t RUSSIAN_CHARSET_CODE = 204;

// A font as the calendar and the forms know it. Name is system text (see render/Text.h).
// A negative Height is the character height in pixels; the size in points follows from
// it at the screen's resolution.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  uint8_t Charset = DEFAULT_CHARSET_CODE;
  TColor Color = clWindowText;
  int Pitch = 0;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Points from a height, and a height from points, rounded the way the Windows MulDiv does.
int FontSizeFromHeight(int height, int pixelsPerInch);
int FontHeightFromSize(int size, int pixelsPerInch);

}  // namespace zorvel
