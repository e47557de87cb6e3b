#pragma once
#include <cstdint>

namespace zorvel {

// Red in the low byte, then green, then blue. A value with the highest bit set is a
// system colour index, resolved by the platform when text or frames are drawn.
using TColor = int32_t;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool IsSystemColor(TColor c) { return c < 0; }
constexpr int SystemColorIndex(TColor c) { return c & 0xFF; }
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);

// System colour indexes as the Windows API numbers them.
constexpr int COLOR_BACKGROUND_INDEX = 1;
constexpr int COLOR_WINDOW_INDEX = 5;
constexpr int COLOR_WINDOWTEXT_INDEX = 8;
constexpr int COLOR_BTNFACE_INDEX = 15;
constexpr int COLOR_BTNSHADOW_INDEX = 16;

constexpr TColor clWindow = SystemColor(COLOR_WINDOW_INDEX);  // written as -2147483643
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT_INDEX);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE_INDEX);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW_INDEX);

}  // namespace zorvel
