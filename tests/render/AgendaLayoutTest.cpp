/*
 * Checks where the agenda's lines are placed around the calendar grid, with a simple text measure
 * in place of real fonts. Place lays out the calendar first and then the agenda, because the lines
 * hang on the grid's bounds; the tests compare the resulting cells with the grid, with one another
 * and with the work area. Expected distances of 2 come from the row gap that Place sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/AgendaLayout.h"
#include "render/CalendarStyle.h"
#include "render/TextMetrics.h"

namespace zorvel {
namespace {

// Six pixels a byte: the widths differ from line to line.
int Width(const std::string& text) { return 6 * static_cast<int>(text.size()); }

constexpr int kTextHeight = 12;
const TRect kArea{0, 0, 800, 600};

struct TPlaced {
  TCalendarLayout Calendar;
  TRect Grid;
  std::vector<TAgendaLine> Lines;
};

TPlaced Place(int position, const std::vector<std::string>& texts, const TRect& area = kArea) {
  TCalendarStyle style = DefaultCalendarStyle();
  style.CalendarPosition = position;
  style.RowGap = 2;
  const TTextMeasures measures{90, 20, 40, 18, 24, 14};
  TPlaced placed;
  placed.Calendar = LayoutCalendar(style, measures, 5, area);
  placed.Grid = CalendarBounds(placed.Calendar);
  // The "~" stands for the ellipsis: one byte, so it measures six pixels like any other character.
  placed.Lines = LayoutAgenda(style, placed.Calendar, area, texts, kTextHeight, Width, "~");
  return placed;
}

bool Overlap(const TRect& a, const TRect& b) {
  // Right and bottom edges are exclusive, so two cells that merely touch do not overlap.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The second text is the longest in bytes: 17 for the date and time and 16 for eight Cyrillic
// letters make 33, or 198 pixels. The others come to 150 and 138, so equal cell widths prove that
// the widest line sets them.
const std::vector<std::string> kThree = {"10.01.2027 11:00 Идёт", "18.01.2027 09:05 Планёрка", "01.03.2027 Отпуск"};

TEST(AgendaLayout, LinesOfOneWidthBelowATopOrMiddleAnchorAboveABottomOne) {
  struct Case {
    int position;
    bool below;
    bool rightEdge;
  };
  const Case cases[] = {{pcTopLeft, true, false},    {pcTop, true, false},         {pcRight, true, true},
                        {pcCentre, true, false},     {pcBottomLeft, false, false}, {pcBottom, false, false},
                        {pcBottomRight, false, true}};
  const int widest = Width(kThree[1]) + DayNameCellPadding;
  for (const Case& c : cases) {
    const TPlaced placed = Place(c.position, kThree);
    ASSERT_EQ(placed.Lines.size(), 3u) << c.position;
    for (size_t i = 0; i < placed.Lines.size(); ++i) {
      const TRect& cell = placed.Lines[i].Cell;
      EXPECT_EQ(placed.Lines[i].Text, kThree[i]);
      EXPECT_EQ(cell.Right - cell.Left, widest) << c.position;
      EXPECT_EQ(cell.Bottom - cell.Top, kTextHeight + DayNameCellPadding) << c.position;
      EXPECT_EQ(c.rightEdge ? cell.Right : cell.Left, c.rightEdge ? placed.Grid.Right : placed.Grid.Left) << c.position;
      EXPECT_FALSE(Overlap(cell, placed.Grid)) << c.position;
      EXPECT_TRUE(cell.Left >= kArea.Left && cell.Right <= kArea.Right && cell.Top >= kArea.Top &&
                  cell.Bottom <= kArea.Bottom)
          << c.position;
      if (i > 0) {
        const TRect& before = placed.Lines[i - 1].Cell;
        // Above a bottom anchor the lines go upwards: the first text is nearest the grid and each
        // later one lies higher, so the gap is measured the other way round.
        EXPECT_EQ(c.below ? cell.Top - before.Bottom : before.Top - cell.Bottom, 2) << c.position;
      }
    }
    const TRect& first = placed.Lines[0].Cell;
    EXPECT_EQ(c.below ? first.Top - placed.Grid.Bottom : placed.Grid.Top - first.Bottom, 2) << c.position;
  }
}

TEST(AgendaLayout, LinesThatDoNotFitTheWorkAreaAreLeftOut) {
  const TPlaced full = Place(pcTopLeft, kThree);
  // One pixel is left below the second line. That is less than the row gap, so the third line
  // cannot fit even in part.
  const int roomForTwo = full.Lines[1].Cell.Bottom + 1;
  const TPlaced cut = Place(pcTopLeft, kThree, {0, 0, 800, roomForTwo});
  ASSERT_EQ(cut.Lines.size(), 2u);
  EXPECT_EQ(cut.Lines[1], full.Lines[1]);
  EXPECT_TRUE(Place(pcTopLeft, {}).Lines.empty());
}

// A summary that would pass the work area's edge ends in the ellipsis, as long as fits.
TEST(AgendaLayout, ALongSummaryIsElidedAtTheWorkAreasEdge) {
  // The long text has 11 + 300 bytes, 1866 pixels against an area 800 wide. The short line after
  // it must come through unchanged.
  const TPlaced placed = Place(pcTopRight, {"01.02.2027 " + std::string(300, 'x'), "short"});
  ASSERT_EQ(placed.Lines.size(), 2u);
  const TAgendaLine& line = placed.Lines[0];
  EXPECT_EQ(line.Text.substr(0, 11), "01.02.2027 ");
  EXPECT_EQ(line.Text.back(), '~');
  EXPECT_EQ(line.Cell.Right, placed.Grid.Right);
  EXPECT_GE(line.Cell.Left, kArea.Left);
  EXPECT_LT(line.Cell.Left - kArea.Left, 6);  // not one character more would fit
  EXPECT_EQ(placed.Lines[1].Text, "short");
}

}  // namespace
}  // namespace zorvel
