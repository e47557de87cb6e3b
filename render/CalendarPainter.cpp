/*
 * Paints a laid-out month or agenda onto a canvas, taking places from the layout and looks from
 * the style. PaintCalendar draws the title first, then hands the painter to the routine for the
 * grid's direction, which decides the order of the cells. Each cell blends its background into the
 * pixels already there, so the picture must be on the canvas beforehand, and painting a cell twice
 * would lay its colour on twice. All steps share the canvas's pen, brush and font and leave them
 * changed.
 */
#include "render/CalendarPainter.h"

#include <string>

#include "render/Blend.h"
#include "render/CalendarStyle.h"
#include "render/Frame.h"
#include "render/Labels.h"

namespace zorvel {
namespace {

// The frame test also covers -1, the value for no selection; the pen colour changes even when no
// frame is drawn.
void FrameCell(TCanvas& canvas, const TElementStyle& element, const TRect& rect) {
  canvas.Pen.Color = element.FrameColor;
  if (element.Frame > 0) DrawFrame(canvas, rect, element.Frame);
}

void FillAndFrameCell(TCanvas& canvas, const TElementStyle& element, const TRect& rect) {
  BlendRect(canvas.Raster(), rect, element.BackColor, element.Transparency);
  FrameCell(canvas, element, rect);
}

// The element's text colour replaces the font's own, so the colour stored in a style font has no
// effect here.
void CellText(TCanvas& canvas, const TElementStyle& element, const TFont& font, const std::string& text,
              const TRect& rect) {
  canvas.Font = font;
  canvas.Font.Color = element.TextColor;
  canvas.DrawText(text, rect);
}

// Holds references only, so the canvas, style, model and names must outlive it; PaintCalendar
// keeps one for a single call.
class TCellPainter {
 public:
  TCellPainter(TCanvas& canvas, const TCalendarStyle& style, const TMonthModel& model, ILocaleNames& names)
      : canvas_(canvas), style_(style), model_(model), names_(names) {}

  // The title's frame lies over its text; the brush turns clear before any text or frame.
  void Title(const TRect& rect) {
    const TElementStyle& element = style_.Elements[ekMois];
    BlendRect(canvas_.Raster(), rect, element.BackColor, element.Transparency);
    // Frames are drawn with the canvas's brush, and a solid one would fill the cell over its
    // blended background. The cells that follow rely on this setting, so Title has to run before
    // them.
    canvas_.BrushStyle = TBrushStyle::bsClear;
    Text(element, style_.MonthFont,
         MonthTitleText(names_, style_.MonthNameForm, style_.ShowYear, model_.Month, model_.Year), rect);
    Frame(element, rect);
  }

  void DayName(const TRect& rect, int position) {
    const TElementStyle& element = FillAndFrame(ekSemaine, rect);
    Text(element, style_.DayNameFont,
         DayNameText(names_, WeekdayAt(model_.WeekStartCode, position), style_.DayNameForm), rect);
  }

  // Looks like a weekday name cell but has no text.
  void Corner(const TRect& rect) { FillAndFrame(ekSemaine, rect); }

  void WeekNumber(const TRect& rect, int line) {
    // The fill and frame happen while the arguments are evaluated, so they are finished before
    // Text draws over them.
    Text(FillAndFrame(ekNoSemaine, rect), style_.DateFont, std::to_string(LineWeekNumber(model_, line)), rect);
  }

  void Date(const TRect& rect, int cell) {
    const int day = CellDay(model_, cell);
    // A cell outside the month gets the plain day look without a number, even in a weekend
    // position.
    if (day == 0) {
      FillAndFrame(ekJour, rect);
      return;
    }
    Text(FillAndFrame(DateKind(day), rect), style_.DateFont, std::to_string(day), rect);
  }

 private:
  // The first match wins: today with an event on a Sunday is ekJourEnCours, any other Sunday with
  // an event is ekEvenement, and one without is ekWeekEnd if it counts as a day off.
  TElementKind DateKind(int day) const {
    if (day == model_.Today) return ekJourEnCours;
    if (HasEvents(model_, day)) return ekEvenement;
    return IsDayOff(model_, day) ? ekWeekEnd : ekJour;
  }

  // Returns the style used, so that the caller can pass it straight on to Text.
  const TElementStyle& FillAndFrame(TElementKind kind, const TRect& rect) {
    const TElementStyle& element = style_.Elements[kind];
    FillAndFrameCell(canvas_, element, rect);
    return element;
  }

  void Frame(const TElementStyle& element, const TRect& rect) { FrameCell(canvas_, element, rect); }

  void Text(const TElementStyle& element, const TFont& font, const std::string& text, const TRect& rect) {
    CellText(canvas_, element, font, text, rect);
  }

  TCanvas& canvas_;
  const TCalendarStyle& style_;
  const TMonthModel& model_;
  ILocaleNames& names_;
};

int CellIndex(const TCalendarLayout& layout, int line, int position) { return line * layout.Positions + position; }

// Weeks are rows: the name row, then each date row with its week number at the right.
void PaintHorizontal(TCellPainter& painter, const TCalendarLayout& layout) {
  for (int p = 0; p < layout.Positions; ++p) painter.DayName(layout.DayNameCells[p], p);
  if (layout.HasCorner) painter.Corner(layout.CornerCell);
  for (int r = 0; r < layout.Lines; ++r) {
    for (int p = 0; p < layout.Positions; ++p)
      painter.Date(layout.DateCells[CellIndex(layout, r, p)], CellIndex(layout, r, p));
    if (layout.WeekNumbers) painter.WeekNumber(layout.WeekNumberCells[r], r);
  }
}

// Weeks are columns: the week-number band on top, then each weekday row.
void PaintVertical(TCellPainter& painter, const TCalendarLayout& layout) {
  if (layout.HasCorner) painter.Corner(layout.CornerCell);
  // Goes by the number of cells, so an empty list paints no band.
  for (int j = 0; j < static_cast<int>(layout.WeekNumberCells.size()); ++j)
    painter.WeekNumber(layout.WeekNumberCells[j], j);
  // Rows are painted across the stored lines: with 7 positions, row 1 takes cells 1, 8, 15 and so
  // on.
  for (int z = 0; z < layout.Positions; ++z) {
    painter.DayName(layout.DayNameCells[z], z);
    for (int j = 0; j < layout.Lines; ++j)
      painter.Date(layout.DateCells[CellIndex(layout, j, z)], CellIndex(layout, j, z));
  }
}

}  // namespace

void PaintCalendar(TCanvas& canvas, const TCalendarStyle& style, const TMonthModel& model,
                   const TCalendarLayout& layout, ILocaleNames& names) {
  TCellPainter painter(canvas, style, model, names);
  painter.Title(layout.TitleRect);
  // A grid of neither kind leaves just the title painted.
  if (layout.Grid == TGridKind::Horizontal) PaintHorizontal(painter, layout);
  if (layout.Grid == TGridKind::Vertical) PaintVertical(painter, layout);
}

// Sets the clear brush itself, so it does not depend on PaintCalendar having run before it. Text
// goes over the frame here, unlike in the title.
void PaintAgenda(TCanvas& canvas, const TCalendarStyle& style, const std::vector<TAgendaLine>& lines) {
  const TElementStyle& element = style.Elements[ekEvenement];
  canvas.BrushStyle = TBrushStyle::bsClear;
  for (const TAgendaLine& line : lines) {
    FillAndFrameCell(canvas, element, line.Cell);
    CellText(canvas, element, style.DateFont, line.Text, line.Cell);
  }
}

}  // namespace zorvel
