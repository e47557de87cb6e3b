#pragma once
#include <string>

#include "render/BitmapDevice.h"
#include "render/Canvas.h"
#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

struct TCalendarStyle;

// The six measured values the layout works from.
struct TTextMeasures {
  int TitleWidth = 0;
  int TitleHeight = 0;
  int DayNameWidth = 0;   // includes + 8
  int DayNameHeight = 0;  // includes + 8
  int DateWidth = 0;      // "000"
  int DateHeight = 0;     // "00"
};

// Room the weekday-name cells get beyond their widest and tallest label.
constexpr int DayNameCellPadding = 8;

// Each call measures on its own display device context. Both fail with TError
// "Assertion failure" when no font is given.
int MeasureTextWidth(IGraphicsPlatform& platform, const TFont* font, const std::string& text);
int MeasureTextHeight(IGraphicsPlatform& platform, const TFont* font, const std::string& text);
int MaxDayNameWidth(IGraphicsPlatform& platform, ILocaleNames& names, int dayNameForm, const TFont& font);
int MaxDayNameHeight(IGraphicsPlatform& platform, ILocaleNames& names, const TFont& font);
// Title measures on a canvas whose font the caller has set to the month font. The height
// is always that of the full name with the year, so it does not follow the title's form.
int TitleWidth(TCanvas& canvas, ILocaleNames& names, int monthNameForm, bool showYear, const TMonthModel& model);
int TitleHeight(TCanvas& canvas, ILocaleNames& names, const TMonthModel& model);

// Sets the canvas font to the month font and takes all six measures.
TTextMeasures MeasureCalendarTexts(TCanvas& canvas, IGraphicsPlatform& platform, ILocaleNames& names,
                                   const TCalendarStyle& style, const TMonthModel& model);

}  // namespace zorvel
