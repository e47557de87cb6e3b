#pragma once
#include <vector>

#include "render/Geometry.h"
#include "render/MonthModel.h"
#include "render/TextMetrics.h"

namespace zorvel {

struct TCalendarStyle;

// Every rectangle of one calendar. Cells are listed in painting order within each group.
struct TCalendarLayout {
  int CellWidth = 0;        // S
  int NameCellHeight = 0;   // U
  int CalendarWidth = 0;    // W
  int CalendarHeight = 0;   // H
  int AnchorX = 0;
  int AnchorY = 0;
  TRect TitleRect;
  bool WeekNumbers = false;  // wk: shown and one week per line
  // Horizontal: one per position; vertical: one per weekday row.
  std::vector<TRect> DayNameCells;
  bool HasCorner = false;
  TRect CornerCell;
  // Week-number cells, one per week line (when WeekNumbers and the orientation lays them).
  std::vector<TRect> WeekNumberCells;
  // Date cells indexed by cell number i = 7K x line + position.
  std::vector<TRect> DateCells;
};

TCalendarLayout LayoutCalendar(const TCalendarStyle& style, const TTextMeasures& measures, int lineCount,
                               int canvasWidth, int canvasHeight);

}  // namespace zorvel
