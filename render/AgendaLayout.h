#pragma once
#include <functional>
#include <string>
#include <vector>

#include "render/Geometry.h"
#include "render/Layout.h"

namespace zorvel {

struct TCalendarStyle;

// A text's width in the dates' font.
using TTextWidth = std::function<int(const std::string&)>;

// One line of the agenda: its cell, and its text as it is drawn (elided where it would
// pass the work area).
struct TAgendaLine {
  TRect Cell;
  std::string Text;
  friend bool operator==(const TAgendaLine&, const TAgendaLine&) = default;
};

// The agenda's lines beside the calendar: below it when the calendar is anchored in the top
// or middle row, above it when in the bottom row; from the calendar's left edge (left and
// centre anchors) or to its right edge (right anchors). All lines are as wide as the widest
// text plus the cells' padding, as high as a date plus the padding, stacked with the row
// gap, inside `area` and never over the calendar; a line that does not fit is left out.
// `texts` and `ellipsis` are system text.
std::vector<TAgendaLine> LayoutAgenda(const TCalendarStyle& style, const TCalendarLayout& calendar, const TRect& area,
                                      const std::vector<std::string>& texts, int textHeight, const TTextWidth& width,
                                      const std::string& ellipsis);

// The rectangle every painted part of the calendar lies in.
TRect CalendarBounds(const TCalendarLayout& calendar);

}  // namespace zorvel
