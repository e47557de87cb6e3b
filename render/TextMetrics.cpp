/*
 * Measures the texts of a calendar so that the layout can size its cells. MeasureCalendarTexts
 * gathers the six values by two routes: the title is measured on the caller's canvas with the font
 * set there, while weekday names and dates go through the platform with the font passed along.
 * Weekday cells get their padding here; date and title sizes are returned as measured.
 */
#include "render/TextMetrics.h"

#include <algorithm>

#include "base/Error.h"
#include "render/CalendarStyle.h"
#include "render/Labels.h"

namespace zorvel {
namespace {

TSize MeasureText(IGraphicsPlatform& platform, const TFont* font, const std::string& text) {
  // Both public measuring functions come through here, so this one check covers a null font for
  // width and height alike.
  if (font == nullptr) throw TError("Assertion failure");
  return platform.DisplayTextExtent(*font, text);
}

// A lone initial gets a blank in front so that its cell is two characters wide.
std::string DayNameLabelToMeasure(ILocaleNames& names, int weekday, int dayNameForm) {
  std::string label = dayNameForm == dnInitial ? " " : "";
  label += DayNameText(names, weekday, dayNameForm);
  return label;
}

}  // namespace

int MeasureTextWidth(IGraphicsPlatform& platform, const TFont* font, const std::string& text) {
  return MeasureText(platform, font, text).cx;
}

int MeasureTextHeight(IGraphicsPlatform& platform, const TFont* font, const std::string& text) {
  return MeasureText(platform, font, text).cy;
}

int MaxDayNameWidth(IGraphicsPlatform& platform, ILocaleNames& names, int dayNameForm, const TFont& font) {
  // Starting from 0 means that the result is at least the padding, even if every label measures as
  // empty.
  int widest = 0;
  for (int weekday = 1; weekday <= 7; ++weekday)
    widest = std::max(widest, MeasureTextWidth(platform, &font, DayNameLabelToMeasure(names, weekday, dayNameForm)));
  return widest + DayNameCellPadding;
}

int MaxDayNameHeight(IGraphicsPlatform& platform, ILocaleNames& names, const TFont& font) {
  // Measures the upper-cased full names whatever form is drawn, so the row height does not change
  // with the form of the names.
  int tallest = 0;
  for (int weekday = 1; weekday <= 7; ++weekday)
    tallest = std::max(tallest, MeasureTextHeight(platform, &font, UpperCaseAscii(names.FullDayName(weekday))));
  return tallest + DayNameCellPadding;
}

int TitleWidth(TCanvas& canvas, ILocaleNames& names, int monthNameForm, bool showYear, const TMonthModel& model) {
  return canvas.TextExtent(MonthTitleText(names, monthNameForm, showYear, model.Month, model.Year)).cx;
}

int TitleHeight(TCanvas& canvas, ILocaleNames& names, const TMonthModel& model) {
  return canvas.TextExtent(MonthTitleText(names, mnFull, true, model.Month, model.Year)).cy;
}

TTextMeasures MeasureCalendarTexts(TCanvas& canvas, IGraphicsPlatform& platform, ILocaleNames& names,
                                   const TCalendarStyle& style, const TMonthModel& model) {
  // Has to precede TitleWidth and TitleHeight, which measure with whatever font the canvas holds.
  // The canvas keeps the month font afterwards.
  canvas.Font = style.MonthFont;
  TTextMeasures measures;
  measures.TitleWidth = TitleWidth(canvas, names, style.MonthNameForm, style.ShowYear, model);
  measures.TitleHeight = TitleHeight(canvas, names, model);
  measures.DayNameWidth = MaxDayNameWidth(platform, names, style.DayNameForm, style.DayNameFont);
  measures.DayNameHeight = MaxDayNameHeight(platform, names, style.DayNameFont);
  // A date has at most two digits; the third zero leaves room beside it.
  measures.DateWidth = MeasureTextWidth(platform, &style.DateFont, "000");
  measures.DateHeight = MeasureTextHeight(platform, &style.DateFont, "00");
  return measures;
}

}  // namespace zorvel
