/*
 * Places the agenda's lines around the rectangle the calendar covers. LayoutAgenda takes that
 * rectangle from CalendarBounds, shortens each text to the room between the aligned edge and the
 * far side of the area, and gives all lines the width of the widest result. It then stacks the
 * cells away from the calendar until one leaves the area. Widths come from the caller's function,
 * so nothing is drawn here.
 */
#include "render/AgendaLayout.h"

#include <algorithm>

#include "render/CalendarStyle.h"
#include "render/Text.h"
#include "render/TextMetrics.h"

namespace zorvel {
namespace {

// Empty rectangles are skipped. The first real one replaces the starting value instead of joining
// it, so the anchor point that CalendarBounds starts from cannot stretch the result.
void Include(TRect& bounds, const TRect& rect, bool& any) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  if (!any) {
    bounds = rect;
    any = true;
    return;
  }
  bounds = {std::min(bounds.Left, rect.Left), std::min(bounds.Top, rect.Top), std::max(bounds.Right, rect.Right),
            std::max(bounds.Bottom, rect.Bottom)};
}

// Position codes outside the enumeration count as below here and as left-aligned in OnTheRight, so
// a damaged setting still gets a place.
bool BelowTheCalendar(int code) { return code != pcBottomLeft && code != pcBottom && code != pcBottomRight; }
bool OnTheRight(int code) { return code == pcTopRight || code == pcRight || code == pcBottomRight; }

// The characters of a text, each one byte or one UTF-8 sequence.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    characters.push_back(FirstCharacter(text.substr(at)));
    // Advancing by at least one byte ends the loop even if FirstCharacter returns an empty string.
    at += std::max<size_t>(characters.back().size(), 1);
  }
  return characters;
}

// The longest start of the text that fits with the ellipsis after it.
std::string Elided(const std::string& text, int room, const TTextWidth& width, const std::string& ellipsis) {
  if (width(text) <= room) return text;
  const std::vector<std::string> characters = Characters(text);
  auto start = [&](size_t count) {
    std::string part;
    for (size_t i = 0; i < count; ++i) part += characters[i];
    return part;
  };
  // Binary search that relies on width growing with the text. With 8 characters of which 5 fit, it
  // tries 4, 6 and 5, then stops at fits 5, past 6. Zero is never measured, so the ellipsis comes
  // back even where it is wider than the room.
  size_t fits = 0, past = characters.size();
  while (past - fits > 1) {
    const size_t middle = (fits + past) / 2;
    (width(start(middle) + ellipsis) <= room ? fits : past) = middle;
  }
  return start(fits) + ellipsis;
}

}  // namespace

TRect CalendarBounds(const TCalendarLayout& calendar) {
  TRect bounds{calendar.AnchorX, calendar.AnchorY, calendar.AnchorX, calendar.AnchorY};
  bool any = false;
  Include(bounds, calendar.TitleRect, any);
  for (const TRect& cell : calendar.DayNameCells) Include(bounds, cell, any);
  if (calendar.HasCorner) Include(bounds, calendar.CornerCell, any);
  for (const TRect& cell : calendar.WeekNumberCells) Include(bounds, cell, any);
  for (const TRect& cell : calendar.DateCells) Include(bounds, cell, any);
  return bounds;
}

std::vector<TAgendaLine> LayoutAgenda(const TCalendarStyle& style, const TCalendarLayout& calendar, const TRect& area,
                                      const std::vector<std::string>& texts, int textHeight, const TTextWidth& width,
                                      const std::string& ellipsis) {
  std::vector<TAgendaLine> lines;
  if (texts.empty()) return lines;
  const TRect grid = CalendarBounds(calendar);
  const bool right = OnTheRight(style.CalendarPosition);
  const int padding = DayNameCellPadding;
  const int room = (right ? grid.Right - area.Left : area.Right - grid.Left) - padding;
  if (room <= 0) return lines;
  int widest = 0;
  std::vector<std::string> drawn;
  for (const std::string& text : texts) {
    drawn.push_back(Elided(text, room, width, ellipsis));
    widest = std::max(widest, width(drawn.back()));
  }
  // The cap matters when a lone ellipsis is wider than the room.
  const int cellWidth = std::min(widest, room) + padding;
  const int left = right ? grid.Right - cellWidth : grid.Left;
  const int height = textHeight + padding;
  // A negative row gap may make lines overlap, but each still moves on by a pixel or more; the gap
  // to the calendar never drops below 0.
  const int step = std::max(height + style.RowGap, 1);
  const int gap = std::max(style.RowGap, 0);
  const bool below = BelowTheCalendar(style.CalendarPosition);
  for (size_t i = 0; i < drawn.size(); ++i) {
    const int offset = static_cast<int>(i) * step;
    // With height 20 and row gap 1, lines below a grid ending at 100 start at 101 and 122; above a
    // grid starting at 300 they start at 279 and 258. The first text is thus nearest the calendar
    // in both cases.
    const int top = below ? grid.Bottom + gap + offset : grid.Top - gap - height - offset;
    const TRect cell{left, top, left + cellWidth, top + height};
    // Later lines lie still further out, so the first misfit ends the list.
    if (cell.Top < area.Top || cell.Bottom > area.Bottom) break;
    lines.push_back({cell, drawn[i]});
  }
  return lines;
}

}  // namespace zorvel
