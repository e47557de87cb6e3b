/*
 * Works out where the title, weekday names, dates and week numbers go, from measured text sizes
 * and the style. LayoutCalendar settles the grid kind and cell sizes, SizeCalendar derives the
 * overall size, Anchor places that box in the area, and one of the two grid functions fills the
 * cell lists. Each step reads what the earlier ones stored in the layout, so their order is fixed.
 * The sizes and the grid functions repeat the same spacing and must be changed together.
 */
#include "render/Layout.h"

#include <algorithm>

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

// Values shared by both grids: S and U are the width and height of a name cell, DW and DH the
// measured date size, gx and gy the gaps, X the left edge and T1 the top of the grid.
struct TGridInput {
  int S, U, DW, DH;
  int gx, gy;
  int X, T1;
};

void SizeCalendar(const TCalendarStyle& style, const TTextMeasures& m, TCalendarLayout& layout) {
  const int S = layout.CellWidth, U = layout.NameCellHeight, P = layout.Lines, positions = layout.Positions;
  const int gx = style.ColumnGap, gy = style.RowGap;
  if (layout.Grid == TGridKind::Horizontal) {
    // Seven cells of 20 with gaps of 1 make 146; a week-number column adds 21, giving 167.
    layout.CalendarWidth = positions * S + (positions - 1) * gx + (layout.WeekNumbers ? S + gx : 0);
    // The P + 1 gaps lie below the title, below the names and between the date rows. With title
    // 20, names 16, five dates of 16 and gaps of 1 this is 20 + 16 + 90 + 6 = 132.
    layout.CalendarHeight = m.TitleHeight + m.DayNameHeight + P * (m.DateHeight + 2) + (P + 1) * gy;
  } else {
    // The week-number band counts whenever the box is ticked, even where it is not laid out.
    layout.CalendarWidth = S + P * (m.DateWidth + gx);
    layout.CalendarHeight =
        m.TitleHeight + positions * (U + gy) + (style.ShowWeekNumbers ? m.DayNameHeight + gy + 2 : 0);
  }
  // A title wider than the grid widens the whole box, and the anchor then works with that width.
  layout.CalendarWidth = std::max(layout.CalendarWidth, m.TitleWidth);
}

// Where a position puts the calendar along one axis: at the near margin, centred (the
// margins of that axis ignored) or at the far margin.
enum class TAxisPlace { Near, Centre, Far };

struct TAnchorRule {
  TAxisPlace X;
  TAxisPlace Y;
};

// Indexed by TPositionCode, so the rows must stay in the order of that enum.
constexpr TAnchorRule kAnchorRules[] = {
    {TAxisPlace::Centre, TAxisPlace::Centre},  // pcCentre
    {TAxisPlace::Near, TAxisPlace::Near},      // pcTopLeft
    {TAxisPlace::Centre, TAxisPlace::Near},    // pcTop
    {TAxisPlace::Far, TAxisPlace::Near},       // pcTopRight
    {TAxisPlace::Far, TAxisPlace::Centre},     // pcRight
    {TAxisPlace::Far, TAxisPlace::Far},        // pcBottomRight
    {TAxisPlace::Centre, TAxisPlace::Far},     // pcBottom
    {TAxisPlace::Near, TAxisPlace::Far},       // pcBottomLeft
    {TAxisPlace::Near, TAxisPlace::Centre},    // pcLeft
};

// Halving truncates toward zero, so an odd pixel left over lies right or below, and a
// calendar larger than the area gets an offset before its start.
int PlaceOnAxis(TAxisPlace place, int areaStart, int areaEnd, int size, int nearMargin, int farMargin) {
  switch (place) {
    case TAxisPlace::Centre:
      // In an area from 0 to 100, size 31 starts at 34 and leaves 35 after it; size 110 starts at
      // -5.
      return areaStart + (areaEnd - areaStart - size) / 2;
    case TAxisPlace::Far:
      return areaEnd - size - farMargin;
    default:
      return areaStart + nearMargin;
  }
}

void Anchor(const TCalendarStyle& style, int titleHeight, const TRect& area, TCalendarLayout& layout) {
  const int W = layout.CalendarWidth;
  const int code = style.CalendarPosition;
  // Also keeps a damaged setting from reading outside kAnchorRules.
  if (code < pcCentre || code > pcLeft) {
    // No anchor rule: the title collapses to the area's origin while the grid keeps the
    // left margin and starts one gap below that origin.
    layout.AnchorX = area.Left + style.MarginLeft, layout.AnchorY = area.Top + style.MarginTop;
    layout.TitleRect = {area.Left, area.Top, area.Left + W, area.Top};
    return;
  }
  const TAnchorRule rule = kAnchorRules[code];
  layout.AnchorX = PlaceOnAxis(rule.X, area.Left, area.Right, W, style.MarginLeft, style.MarginRight);
  layout.AnchorY =
      PlaceOnAxis(rule.Y, area.Top, area.Bottom, layout.CalendarHeight, style.MarginTop, style.MarginBottom);
  layout.TitleRect = {layout.AnchorX, layout.AnchorY, layout.AnchorX + W, layout.AnchorY + titleHeight};
}

void LayHorizontalGrid(const TGridInput& g, TCalendarLayout& layout) {
  const int step = g.S + g.gx;
  for (int p = 0; p < layout.Positions; ++p)
    layout.DayNameCells.push_back({g.X + p * step, g.T1, g.X + p * step + g.S, g.T1 + g.U});
  // The week numbers take the column after the seven days. WeekNumbers is set only with one week
  // per line, so Positions is 7 whenever this is used.
  const int numberLeft = g.X + 7 * step;
  if (layout.WeekNumbers) layout.CornerCell = {numberLeft, g.T1, numberLeft + g.S, g.T1 + g.U};
  for (int r = 0; r < layout.Lines; ++r) {
    // Date rows are two pixels taller than their text: with DH 16 and a gap of 1, rows are 18 high
    // and start 19 apart.
    const int top = g.T1 + g.U + g.gy + r * (g.DH + 2 + g.gy), bottom = top + g.DH + 2;
    for (int p = 0; p < layout.Positions; ++p)
      layout.DateCells.push_back({g.X + p * step, top, g.X + p * step + g.S, bottom});
    if (layout.WeekNumbers) layout.WeekNumberCells.push_back({numberLeft, top, numberLeft + g.S, bottom});
  }
}

void LayVerticalGrid(const TGridInput& g, TCalendarLayout& layout) {
  const int columnsLeft = g.X + g.S + g.gx, columnStep = g.DW + g.gx;
  int rowsTop = g.T1;
  int firstRowExtra = 0;
  if (layout.WeekNumbers) {
    layout.CornerCell = {g.X, g.T1, g.X + g.S, g.T1 + g.U};
    for (int j = 0; j < layout.Lines; ++j) {
      const int left = columnsLeft + j * columnStep;
      layout.WeekNumberCells.push_back({left, g.T1, left + g.DW, g.T1 + g.U});
    }
    // Below the week numbers the first weekday row is two pixels taller and pushes the rest down.
    rowsTop = g.T1 + g.U + g.gy;
    firstRowExtra = 2;
  }
  for (int z = 0; z < layout.Positions; ++z) {
    // With U 16, a gap of 1 and rowsTop 50, the first row runs from 50 to 68 and the second from
    // 69 to 85, so the gap stays 1.
    const int top = rowsTop + z * (g.U + g.gy) + (z > 0 ? firstRowExtra : 0);
    const int bottom = top + g.U + (z == 0 ? firstRowExtra : 0);
    layout.DayNameCells.push_back({g.X, top, g.X + g.S, bottom});
  }
  // Sized up front because the cells are written by index: all weekdays of one line, then the next
  // line, the order in which the painter looks them up.
  layout.DateCells.resize(static_cast<size_t>(layout.Positions) * layout.Lines);
  for (int j = 0; j < layout.Lines; ++j) {
    const int left = columnsLeft + j * columnStep;
    for (int z = 0; z < layout.Positions; ++z) {
      // Dates take top and bottom from the weekday's name cell, so the taller first row carries
      // across every column.
      const TRect& row = layout.DayNameCells[z];
      layout.DateCells[static_cast<size_t>(j) * layout.Positions + z] = {left, row.Top, left + g.DW, row.Bottom};
    }
  }
}

}  // namespace

TCalendarLayout LayoutCalendar(const TCalendarStyle& style, const TTextMeasures& measures, int lineCount,
                               int canvasWidth, int canvasHeight) {
  return LayoutCalendar(style, measures, lineCount, TRect{0, 0, canvasWidth, canvasHeight});
}

TCalendarLayout LayoutCalendar(const TCalendarStyle& style, const TTextMeasures& measures, int lineCount,
                               const TRect& area) {
  TCalendarLayout layout;
  // An orientation outside the two known values gives no grid: the title is still placed, but the
  // cell lists stay empty.
  layout.Grid = style.Orientation == orHorizontal ? TGridKind::Horizontal
                : style.Orientation == orVertical ? TGridKind::Vertical
                                                  : TGridKind::None;
  // Two weeks per line give 14 positions; zero or a negative setting gives none.
  layout.Positions = 7 * std::max(style.WeeksPerLine, 0);
  layout.Lines = std::max(lineCount, 0);
  // With several weeks on a line one number couldn't stand for them all, so the setting counts
  // only for a single week.
  layout.WeekNumbers = style.ShowWeekNumbers && style.WeeksPerLine == 1;
  layout.HasCorner = layout.WeekNumbers && layout.Grid != TGridKind::None;
  layout.CellWidth = std::max(measures.DayNameWidth, measures.DateWidth);
  // A vertical grid puts a name and its dates in one row, so the taller text sets the height;
  // elsewhere names have a row to themselves.
  layout.NameCellHeight = layout.Grid == TGridKind::Vertical ? std::max(measures.DayNameHeight, measures.DateHeight)
                                                             : measures.DayNameHeight;
  SizeCalendar(style, measures, layout);
  Anchor(style, measures.TitleHeight, area, layout);

  // Taken from the title's bottom edge, so it needs Anchor to have run, and it follows the
  // collapsed title when the position is unknown.
  const int T1 = layout.TitleRect.Bottom + style.RowGap;
  const TGridInput grid{layout.CellWidth, layout.NameCellHeight, measures.DateWidth, measures.DateHeight,
                        style.ColumnGap,  style.RowGap,          layout.AnchorX,     T1};
  if (layout.Grid == TGridKind::Horizontal) LayHorizontalGrid(grid, layout);
  if (layout.Grid == TGridKind::Vertical) LayVerticalGrid(grid, layout);
  return layout;
}

}  // namespace zorvel
