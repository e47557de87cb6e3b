#pragma once
// In-memory stand-ins for the platform's bitmap, text measurement, system colours and
// locale names, so rendering, composition and install code run without a window system.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/BitmapDevice.h"
#include "render/LocaleNames.h"
#include "render/Text.h"

namespace zorvel::fakes {

// Characters in system text: UTF-8 sequences on Linux, bytes in the ANSI code page.
inline int CharacterCount(const std::string& text) {
  if (!SystemTextIsUtf8()) return static_cast<int>(text.size());
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A deterministic stand-in for the font rasteriser: 7 px per character, the cell height
// |Height| + 3 whatever the text.
constexpr int kFakeCharWidth = 7;
inline TSize FakeTextExtent(const TFont& font, const std::string& text) {
  return {kFakeCharWidth * CharacterCount(text), std::abs(font.Height) + 3};
}

// System colours as the fake platform resolves them; any index not listed is black.
inline std::map<int, TColor> FakeSystemColors() {
  return {{COLOR_WINDOW_INDEX, clWhite},
          {COLOR_BACKGROUND_INDEX, RGBColor(58, 110, 165)},
          {COLOR_WINDOWTEXT_INDEX, clBlack},
          {COLOR_BTNFACE_INDEX, RGBColor(212, 208, 200)}};
}

inline TColor FakeResolve(const std::map<int, TColor>& table, TColor color) {
  if (!IsSystemColor(color)) return color;
  const auto found = table.find(SystemColorIndex(color));
  return found == table.end() ? clBlack : found->second;
}

struct TDrawnText {
  std::string Text;
  TRect Cell;
  TColor Color;
  TFont Font;
};

class FakeBitmapDevice : public IBitmapDevice {
 public:
  FakeBitmapDevice(int width, int height, std::map<int, TColor> systemColors = FakeSystemColors())
      : width_(width),
        height_(height),
        stride_(RasterStride(width)),
        bits_(static_cast<size_t>(stride_) * height),
        systemColors_(std::move(systemColors)) {}

  TRaster Raster() override { return {bits_.data(), width_, height_, stride_}; }

  TSize TextExtent(const TFont& font, const std::string& text) override {
    Measured.push_back(text);
    return FakeTextExtent(font, text);
  }

  // Records every call; with PaintTextBlocks each text also paints a solid block of its
  // extent in its colour, centred in the cell and clipped to it, so tests can see what
  // lies over what.
  void DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) override {
    Drawn.push_back({text, cell, color, font});
    if (PaintTextBlocks) PaintBlock(font, FakeResolve(systemColors_, color), text, cell);
  }

  void* NativeHandle() override { return nullptr; }

  // Pixel as a colour value (red in the low byte).
  TColor PixelColor(int x, int y) {
    const uint8_t* p = Raster().PixelAt(x, y);
    return RGBColor(p[2], p[1], p[0]);
  }
  void Fill(TColor color) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
  }
  void SetPixel(int x, int y, TColor color) {
    uint8_t* p = Raster().PixelAt(x, y);
    p[0] = static_cast<uint8_t>(BlueOf(color));
    p[1] = static_cast<uint8_t>(GreenOf(color));
    p[2] = static_cast<uint8_t>(RedOf(color));
  }
  const std::vector<uint8_t>& Bytes() const { return bits_; }

  std::vector<TDrawnText> Drawn;
  std::vector<std::string> Measured;
  bool PaintTextBlocks = false;

 private:
  void PaintBlock(const TFont& font, TColor color, const std::string& text, const TRect& cell) {
    const TSize extent = FakeTextExtent(font, text);
    if (extent.cx == 0) return;
    const int left = cell.Left + (cell.Right - cell.Left - extent.cx) / 2;
    const int top = cell.Top + (cell.Bottom - cell.Top - extent.cy) / 2;
    for (int y = std::max({top, cell.Top, 0}); y < std::min({top + extent.cy, cell.Bottom, height_}); ++y)
      for (int x = std::max({left, cell.Left, 0}); x < std::min({left + extent.cx, cell.Right, width_}); ++x)
        SetPixel(x, y, color);
  }

  int width_;
  int height_;
  int stride_;
  std::vector<uint8_t> bits_;
  std::map<int, TColor> systemColors_;
};

class FakeGraphicsPlatform : public IGraphicsPlatform {
 public:
  std::unique_ptr<IBitmapDevice> CreateBitmap(int width, int height) override {
    ++BitmapsCreated;
    return std::make_unique<FakeBitmapDevice>(width, height, SystemColors);
  }

  // Each call stands for one display device context opened and closed.
  TSize DisplayTextExtent(const TFont& font, const std::string& text) override {
    DisplayMeasures.push_back({text, font});
    return FakeTextExtent(font, text);
  }

  TColor ResolveColor(TColor color) override { return FakeResolve(SystemColors, color); }

  std::map<int, TColor> SystemColors = FakeSystemColors();
  std::vector<std::pair<std::string, TFont>> DisplayMeasures;
  int BitmapsCreated = 0;
};

// Turns the UTF-8 of a Russian literal into system text: itself on Linux, code page 1251
// on Windows (the tests there run with a Russian ANSI code page).
inline std::string RussianSystemText(const std::string& utf8) {
  if (SystemTextIsUtf8()) return utf8;
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80 || i + 1 >= utf8.size()) {
      out += static_cast<char>(lead);
      continue;
    }
    const int code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    if (code >= 0x410 && code <= 0x44F)
      out += static_cast<char>(0xC0 + code - 0x410);
    else if (code == 0x401)
      out += static_cast<char>(0xA8);  // Ё
    else if (code == 0x451)
      out += static_cast<char>(0xB8);  // ё
    else
      out += '?';
  }
  return out;
}

// Locale names in system text. The default is Russian written the way a C library gives
// them (lower-case, nominative months); English() gives capitalised English names.
class FakeLocaleNames : public ILocaleNames {
 public:
  FakeLocaleNames()
      : FakeLocaleNames({"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
                        {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
                        {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
                         "ноябрь", "декабрь"},
                        {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"}) {}

  FakeLocaleNames(std::vector<std::string> fullDays, std::vector<std::string> shortDays,
                  std::vector<std::string> fullMonths, std::vector<std::string> shortMonths)
      : fullDays_(Convert(fullDays)),
        shortDays_(Convert(shortDays)),
        fullMonths_(Convert(fullMonths)),
        shortMonths_(Convert(shortMonths)) {}

  static FakeLocaleNames English() {
    return FakeLocaleNames({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                           {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
                           {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                            "October", "November", "December"},
                           {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  }

  std::string FullDayName(int weekday) override { return fullDays_.at(weekday - 1); }
  std::string ShortDayName(int weekday) override { return shortDays_.at(weekday - 1); }
  std::string FullMonthName(int month) override { return fullMonths_.at(month - 1); }
  std::string ShortMonthName(int month) override { return shortMonths_.at(month - 1); }

 private:
  static std::vector<std::string> Convert(std::vector<std::string> names) {
    for (auto& name : names) name = RussianSystemText(name);
    return names;
  }

  std::vector<std::string> fullDays_, shortDays_, fullMonths_, shortMonths_;
};

}  // namespace zorvel::fakes
