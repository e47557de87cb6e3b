#pragma once
#include <vector>

#include "render/Geometry.h"
#include "render/TextMetrics.h"

namespace zorvel {

struct TCalendarStyle;

// Which grid the layout holds: a damaged orientation value lays out only the title.
enum class TGridKind { Horizontal, Vertical, None };

// Every rectangle of one calendar.
struct TCalendarLayout {
  int CellWidth = 0;       // S
  int NameCellHeight = 0;  // U
  int CalendarWidth = 0;   // W
  int CalendarHeight = 0;  // H
  int AnchorX = 0;
  int AnchorY = 0;
  TRect TitleRect;
  TGridKind Grid = TGridKind::None;
  int Positions = 0;         // cells per week line, 7 x WeeksPerLine
  int Lines = 0;             // week lines
  bool WeekNumbers = false;  // shown and one week per line
  // One per position: a column head (horizontal) or a row head (vertical).
  std::vector<TRect> DayNameCells;
  bool HasCorner = false;  // the empty cell heading the week numbers
  TRect CornerCell;
  // One per week line, when the grid shows week numbers.
  std::vector<TRect> WeekNumberCells;
  // Indexed by cell number i = Positions x line + position.
  std::vector<TRect> DateCells;
};

// Laid out on the whole canvas.
TCalendarLayout LayoutCalendar(const TCalendarStyle& style, const TTextMeasures& measures, int lineCount,
                               int canvasWidth, int canvasHeight);
// Anchored in `area` of the canvas, the part of the screen that no panel or task bar
// covers: the margins count from its edges, so the calendar stays in sight.
TCalendarLayout LayoutCalendar(const TCalendarStyle& style, const TTextMeasures& measures, int lineCount,
                               const TRect& area);

}  // namespace zorvel
