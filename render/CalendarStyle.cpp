/*
 * Supplies the starting look of a calendar and turns the week-start setting into a weekday number.
 */
#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

constexpr TColor kSteelBlue = RGBColor(0, 128, 192);  // 12615680
constexpr TColor kLightYellow = RGBColor(255, 248, 200);

// The colour set here does not reach the calendar's text, since the painter puts each element's
// text colour in its place.
TFont CalendarFont(int height) {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = height;
  font.Bold = true;
  font.Charset = RUSSIAN_CHARSET_CODE;
  font.Color = clBlack;
  return font;
}

}  // namespace

TCalendarStyle DefaultCalendarStyle() {
  TCalendarStyle style;
  // The values follow the field order of TElementStyle: text, background, frame kind, frame
  // colour, transparency. Reordering those fields would silently change these rows.
  style.Elements[ekJour] = {clWindow, kSteelBlue, -1, clSilver, 40};
  style.Elements[ekJourEnCours] = {clRed, clYellow, -1, clSilver, 0};
  style.Elements[ekNoSemaine] = {clMaroon, kSteelBlue, -1, clSilver, 40};
  style.Elements[ekWeekEnd] = {clAqua, kSteelBlue, -1, clSilver, 40};
  style.Elements[ekSemaine] = {clYellow, clSilver, -1, clSilver, 40};
  style.Elements[ekMois] = {clWhite, clBlue, -1, clSilver, 70};
  style.Elements[ekEvenement] = {clMaroon, kLightYellow, fkNarrow, clMaroon, 0};
  style.DateFont = CalendarFont(-17);
  style.DayNameFont = CalendarFont(-17);
  style.MonthFont = CalendarFont(-19);
  return style;
}

// Any value other than wsMonday, even one out of range, counts as Sunday.
int WeekStartCode(int weekStart) { return weekStart == wsMonday ? 1 : 7; }

}  // namespace zorvel
