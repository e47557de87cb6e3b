/*
 * Checks the pixel geometry of the calendar: its overall size, its anchor on the screen or work
 * area, and the rectangles of title, day names, dates and week numbers. Each test takes a base
 * style and a set of text measures, changes the few values it is about, and passes them to
 * LayoutCalendar with a line count and a canvas size or area. Expected numbers are worked out by
 * hand from those measures. The horizontal tests build on ExampleStyle, the vertical ones on
 * VerticalStyle, which itself starts from ExampleStyle, so a change there moves the numbers of
 * both groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "render/CalendarStyle.h"
#include "render/Layout.h"

namespace zorvel {
namespace {

// The measures of the worked example: NW 30, NH 27, DW 27, DH 19, title 150 x 22.
TTextMeasures ExampleMeasures() { return {150, 22, 30, 27, 27, 19}; }

// Sets the fields the expected numbers rest on explicitly, so that they do not depend on the
// defaults for these.
TCalendarStyle ExampleStyle() {
  TCalendarStyle style = DefaultCalendarStyle();
  style.Orientation = orHorizontal;
  style.WeeksPerLine = 1;
  style.ShowWeekNumbers = false;
  style.ColumnGap = 1;
  style.RowGap = 1;
  style.CalendarPosition = pcBottom;
  style.MarginBottom = 10;
  return style;
}

TEST(Layout, WorkedExampleToThePixel) {
  // Width is 7 * 30 + 6 gaps = 216. Height is 22 + 27 + 5 * 21 + 6 gaps = 160, a date row being DH
  // 19 plus 2. The anchor is then x = (1024 - 216) / 2 = 404 and y = 768 - 160 - 10 = 598.
  const TCalendarLayout layout = LayoutCalendar(ExampleStyle(), ExampleMeasures(), 5, 1024, 768);
  EXPECT_EQ(layout.CellWidth, 30);
  EXPECT_EQ(layout.CalendarWidth, 216);
  EXPECT_EQ(layout.CalendarHeight, 160);
  EXPECT_EQ(layout.AnchorX, 404);
  EXPECT_EQ(layout.AnchorY, 598);
  EXPECT_EQ(layout.TitleRect, (TRect{404, 598, 620, 620}));
  ASSERT_EQ(layout.DayNameCells.size(), 7u);
  EXPECT_EQ(layout.DayNameCells[0], (TRect{404, 621, 434, 648}));
  EXPECT_EQ(layout.DayNameCells[6], (TRect{590, 621, 620, 648}));
  ASSERT_EQ(layout.DateCells.size(), 35u);
  // The first row starts one gap below the day names, at 648 + 1, and each next one 21 + 1 lower.
  // The last ends at 758, which is the anchor 598 plus the height 160.
  const int rowTops[] = {649, 671, 693, 715, 737};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(layout.DateCells[7 * r].Top, rowTops[r]);
    EXPECT_EQ(layout.DateCells[7 * r + 3], (TRect{404 + 3 * 31, rowTops[r], 404 + 3 * 31 + 30, rowTops[r] + 21}));
  }
  EXPECT_EQ(layout.DateCells[34].Bottom, 758);
  EXPECT_FALSE(layout.HasCorner);
  EXPECT_TRUE(layout.WeekNumberCells.empty());
}

TEST(Layout, AnchorsOfTheNinePositions) {
  // Four different margins make a mix-up of sides visible. Top right gives x = 1024 - 216 - 30 =
  // 778, bottom gives y = 768 - 160 - 40 = 568, and the centre uses none of them.
  TCalendarStyle style = ExampleStyle();
  style.MarginLeft = 10, style.MarginTop = 20, style.MarginRight = 30, style.MarginBottom = 40;
  struct Case {
    int code, x, y;
  };
  // W 216, H 160 on 1024 x 768: only the margins of the sides a position touches count.
  const Case cases[] = {{pcCentre, 404, 304},  {pcTopLeft, 10, 20},     {pcTop, 404, 20},
                        {pcTopRight, 778, 20}, {pcRight, 778, 304},     {pcBottomRight, 778, 568},
                        {pcBottom, 404, 568},  {pcBottomLeft, 10, 568}, {pcLeft, 10, 304}};
  for (const auto& c : cases) {
    style.CalendarPosition = c.code;
    const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, 1024, 768);
    EXPECT_EQ(layout.TitleRect, (TRect{c.x, c.y, c.x + 216, c.y + 22})) << c.code;
    EXPECT_EQ(layout.DayNameCells[0].Left, c.x) << c.code;
    EXPECT_EQ(layout.DayNameCells[0].Top, c.y + 23) << c.code;
  }
}

TEST(Layout, PositionWithoutARuleCollapsesTheTitleAtTheOrigin) {
  TCalendarStyle style = ExampleStyle();
  style.MarginLeft = 10, style.MarginTop = 20;
  for (int code : {9, 12, -1}) {
    style.CalendarPosition = code;
    const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, 1024, 768);
    // The title keeps the calendar's width but has no height. The day names still start at the
    // left margin, 10, yet only one row gap below the title, so the top margin of 20 plays no
    // part.
    EXPECT_EQ(layout.TitleRect, (TRect{0, 0, 216, 0})) << code;
    EXPECT_EQ(layout.DayNameCells[0], (TRect{10, 1, 40, 28})) << code;
  }
}

// Panels on every side leave the area (60, 30)-(1000, 724) of 1024 x 768 in sight: the
// calendar is placed in it as on a screen of its own, its margins counted from its edges.
TEST(Layout, AnchorsInTheWorkArea) {
  TCalendarStyle style = ExampleStyle();
  style.MarginLeft = 10, style.MarginTop = 20, style.MarginRight = 30, style.MarginBottom = 40;
  // The area is 940 x 694. The centre is x = 60 + (940 - 216) / 2 = 422 and y = 30 + (694 - 160) /
  // 2 = 297; the right edge gives 1000 - 216 - 30 = 754.
  const TRect area{60, 30, 1000, 724};
  struct Case {
    int code, x, y;
  };
  const Case cases[] = {{pcCentre, 422, 297},  {pcTopLeft, 70, 50},     {pcTop, 422, 50},
                        {pcTopRight, 754, 50}, {pcRight, 754, 297},     {pcBottomRight, 754, 524},
                        {pcBottom, 422, 524},  {pcBottomLeft, 70, 524}, {pcLeft, 70, 297}};
  for (const auto& c : cases) {
    style.CalendarPosition = c.code;
    const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, area);
    EXPECT_EQ(layout.TitleRect, (TRect{c.x, c.y, c.x + 216, c.y + 22})) << c.code;
    EXPECT_EQ(layout.DayNameCells[0].Left, c.x) << c.code;
    EXPECT_EQ(layout.DateCells[34].Bottom, c.y + 160) << c.code;
  }
  // Without a rule the title collapses at the area's origin, not the screen's.
  style.CalendarPosition = 12;
  const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, area);
  EXPECT_EQ(layout.TitleRect, (TRect{60, 30, 276, 30}));
  EXPECT_EQ(layout.DayNameCells[0], (TRect{70, 31, 100, 58}));
}

TEST(Layout, CentringTruncatesTowardZero) {
  TCalendarStyle style = ExampleStyle();
  style.CalendarPosition = pcCentre;
  struct Case {
    int canvasWidth, canvasHeight, x, y;
  };
  // An odd pixel stays on the right or bottom; a calendar larger than the canvas goes negative.
  const Case cases[] = {{1023, 769, 403, 304}, {101, 1, -57, -79}, {100, 0, -58, -80}};
  // (101 - 216) / 2 is -57.5 and must give -57; rounding down, as a right shift does, would give
  // -58. For positive remainders the two agree: (1023 - 216) / 2 gives 403.
  for (const auto& c : cases) {
    const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, c.canvasWidth, c.canvasHeight);
    EXPECT_EQ(layout.AnchorX, c.x) << c.canvasWidth;
    EXPECT_EQ(layout.AnchorY, c.y) << c.canvasHeight;
  }
}

// The wider title moves the anchor to (1024 - 300) / 2 = 362. The grid starts at that same left
// edge instead of being centred under the title, and ends at 578 while the title runs to 662.
TEST(Layout, WideTitleWidensTheCalendarButNotTheGrid) {
  TTextMeasures measures = ExampleMeasures();
  measures.TitleWidth = 300;
  const TCalendarLayout layout = LayoutCalendar(ExampleStyle(), measures, 5, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 300);
  EXPECT_EQ(layout.TitleRect, (TRect{362, 598, 662, 620}));
  EXPECT_EQ(layout.DayNameCells[0].Left, 362);
  EXPECT_EQ(layout.DayNameCells[6].Right, 362 + 6 * 31 + 30);
}

// A column is as wide as the wider of day name and date, here 40 against 30.
TEST(Layout, WideDatesSetTheCellWidth) {
  TTextMeasures measures = ExampleMeasures();
  measures.DateWidth = 40;
  const TCalendarLayout layout = LayoutCalendar(ExampleStyle(), measures, 5, 1024, 768);
  EXPECT_EQ(layout.CellWidth, 40);
  EXPECT_EQ(layout.CalendarWidth, 7 * 40 + 6);
}

// The numbers form an eighth column after the seven days: it starts at 7 * 31 = 217 and adds one
// cell and one gap, 31, to the width. The corner cell sits above it in the day name row.
TEST(Layout, HorizontalWeekNumbersFollowEachRow) {
  TCalendarStyle style = ExampleStyle();
  style.ShowWeekNumbers = true;
  style.CalendarPosition = pcTopLeft;
  style.MarginLeft = 0, style.MarginTop = 0;
  const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 216 + 31);
  ASSERT_TRUE(layout.HasCorner);
  EXPECT_EQ(layout.CornerCell, (TRect{217, 23, 247, 50}));
  ASSERT_EQ(layout.WeekNumberCells.size(), 5u);
  EXPECT_EQ(layout.WeekNumberCells[0], (TRect{217, 51, 247, 72}));
  EXPECT_EQ(layout.WeekNumberCells[4], (TRect{217, 139, 247, 160}));
}

// With two weeks on a line the setting is ignored and no column is reserved: the width is that of
// 14 days and 13 gaps. Three lines of 14 give the 42 date cells.
TEST(Layout, TwoWeeksPerLineShowNoWeekNumbers) {
  TCalendarStyle style = ExampleStyle();
  style.ShowWeekNumbers = true;
  style.WeeksPerLine = 2;
  const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 3, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 14 * 30 + 13);
  EXPECT_EQ(layout.DayNameCells.size(), 14u);
  EXPECT_EQ(layout.DateCells.size(), 42u);
  EXPECT_FALSE(layout.HasCorner);
  EXPECT_TRUE(layout.WeekNumberCells.empty());
}

// A gap of -3 makes the column step 27 for cells 30 wide, so neighbours share 3 pixels. Rows do
// the same: names end at 46 and dates start at 43.
TEST(Layout, NegativeGapsOverlapNeighbours) {
  TCalendarStyle style = ExampleStyle();
  style.ColumnGap = -3, style.RowGap = -3;
  style.CalendarPosition = pcTopLeft;
  style.MarginLeft = 0, style.MarginTop = 0;
  const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 7 * 30 - 18);
  EXPECT_EQ(layout.CalendarHeight, 22 + 27 + 5 * 21 - 18);
  EXPECT_EQ(layout.DayNameCells[0], (TRect{0, 19, 30, 46}));
  EXPECT_EQ(layout.DayNameCells[1], (TRect{27, 19, 57, 46}));
  EXPECT_EQ(layout.DateCells[0], (TRect{0, 43, 30, 64}));
  EXPECT_EQ(layout.DateCells[7], (TRect{0, 61, 30, 82}));
}

// A gap typed near the integer limit: the pixel arithmetic wraps as 32-bit integers do.
TEST(Layout, HugeTypedGapsWrapLikeThirtyTwoBitIntegers) {
  // The sums are taken in 64 bits, where they fit, and then cut to their low 32 bits, so the test
  // itself never overflows.
  const auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
  TCalendarStyle style = ExampleStyle();
  style.ColumnGap = 2000000000, style.RowGap = 2000000000;
  style.CalendarPosition = pcTopLeft;
  style.MarginLeft = 0, style.MarginTop = 0;
  const TCalendarLayout layout = LayoutCalendar(style, ExampleMeasures(), 5, 1024, 768);
  // The title width is compared after the wrap: 12000000210 wraps to -884901678, so the title's
  // 150 wins. The height has no such lower bound and stays negative.
  EXPECT_EQ(layout.CalendarWidth, std::max(wrap(7 * 30 + 6 * 2000000000LL), 150));
  EXPECT_EQ(layout.CalendarHeight, wrap(22 + 27 + 5 * 21 + 6 * 2000000000LL));
  EXPECT_EQ(layout.DayNameCells[2].Left, wrap(2 * 2000000030LL));
  EXPECT_EQ(layout.DateCells[0].Top, wrap(22 + 2000000000LL + 27 + 2000000000LL));
}

// Every size differs from every other, and the gaps from each other, so a formula that
// takes the name height for the date width (or one gap for the other) shows: NW 33,
// NH 25, DW 29, DH 18, title 120 x 22, gx 2, gy 3.
TTextMeasures VerticalMeasures() { return {120, 22, 33, 25, 29, 18}; }

// At the top left the anchor is just the margins, (10, 20), which keeps the expected coordinates
// easy to follow.
TCalendarStyle VerticalStyle() {
  TCalendarStyle style = ExampleStyle();
  style.Orientation = orVertical;
  style.CalendarPosition = pcTopLeft;
  style.MarginLeft = 10, style.MarginTop = 20;
  style.ColumnGap = 2, style.RowGap = 3;
  return style;
}

TEST(Layout, VerticalWeeksAreColumns) {
  // Day names form one column of 33, followed by five week columns of 29 + 2 each: 188 wide. Each
  // of the seven weekday rows takes 25 + 3, which with the title gives 218.
  const TCalendarLayout layout = LayoutCalendar(VerticalStyle(), VerticalMeasures(), 5, 1024, 768);
  EXPECT_EQ(layout.CellWidth, 33);
  EXPECT_EQ(layout.NameCellHeight, 25);
  EXPECT_EQ(layout.CalendarWidth, 33 + 5 * 31);
  EXPECT_EQ(layout.CalendarHeight, 22 + 7 * 28);
  EXPECT_EQ(layout.TitleRect, (TRect{10, 20, 198, 42}));
  ASSERT_EQ(layout.DayNameCells.size(), 7u);
  EXPECT_EQ(layout.DayNameCells[0], (TRect{10, 45, 43, 70}));
  EXPECT_EQ(layout.DayNameCells[6], (TRect{10, 45 + 6 * 28, 43, 70 + 6 * 28}));
  // Cell 15 is week column 2, weekday row 1; date columns are only DW wide.
  ASSERT_EQ(layout.DateCells.size(), 35u);
  // Date cells are stored week by week, so 15 = 2 * 7 + 1. The first date column starts at 10 + 33
  // + 2 = 45.
  EXPECT_EQ(layout.DateCells[15], (TRect{45 + 2 * 31, 73, 45 + 2 * 31 + 29, 98}));
  // The last week column ends at the calendar's right edge.
  EXPECT_EQ(layout.DateCells[34], (TRect{169, 213, 198, 238}));
  EXPECT_FALSE(layout.HasCorner);
}

// The band of week numbers lies between title and days and adds 25 + 3 to the height. The other 2
// pixels go to the first weekday row, 73 to 100, which is 27 high where the rest are 25. The last
// row ends at 268, the anchor 20 plus the height 248.
TEST(Layout, VerticalWeekNumberBandAndTallerFirstRow) {
  TCalendarStyle style = VerticalStyle();
  style.ShowWeekNumbers = true;
  const TCalendarLayout layout = LayoutCalendar(style, VerticalMeasures(), 5, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 33 + 5 * 31);
  EXPECT_EQ(layout.CalendarHeight, 22 + 7 * 28 + 25 + 3 + 2);
  ASSERT_TRUE(layout.HasCorner);
  EXPECT_EQ(layout.CornerCell, (TRect{10, 45, 43, 70}));
  ASSERT_EQ(layout.WeekNumberCells.size(), 5u);
  EXPECT_EQ(layout.WeekNumberCells[0], (TRect{45, 45, 74, 70}));
  EXPECT_EQ(layout.WeekNumberCells[4], (TRect{45 + 4 * 31, 45, 45 + 4 * 31 + 29, 70}));
  EXPECT_EQ(layout.DayNameCells[0], (TRect{10, 73, 43, 100}));
  EXPECT_EQ(layout.DayNameCells[1], (TRect{10, 103, 43, 128}));
  EXPECT_EQ(layout.DayNameCells[6], (TRect{10, 243, 43, 268}));
  EXPECT_EQ(layout.DateCells[7], (TRect{76, 73, 105, 100}));
  EXPECT_EQ(layout.DateCells[34], (TRect{169, 243, 198, 268}));
}

// Rows grow to the taller of name and date, 30, but the band is counted at the name height, 25.
// The last row therefore ends 30 - 25 = 5 pixels beyond the counted height.
TEST(Layout, VerticalTallDatesOutgrowTheCountedHeight) {
  TCalendarStyle style = VerticalStyle();
  style.ShowWeekNumbers = true;
  TTextMeasures measures = VerticalMeasures();
  measures.DateHeight = 30;  // above NH 25
  const TCalendarLayout layout = LayoutCalendar(style, measures, 5, 1024, 768);
  EXPECT_EQ(layout.NameCellHeight, 30);
  EXPECT_EQ(layout.CalendarHeight, 22 + 7 * 33 + 25 + 3 + 2);
  EXPECT_EQ(layout.DayNameCells[6].Bottom - layout.AnchorY, layout.CalendarHeight + 5);
}

// The height includes the band's 25 + 3 + 2, yet the day names start at 45, directly under the
// title, as they do without week numbers.
TEST(Layout, VerticalTwoWeeksCountTheBandWithoutLayingIt) {
  TCalendarStyle style = VerticalStyle();
  style.ShowWeekNumbers = true;
  style.WeeksPerLine = 2;
  const TCalendarLayout layout = LayoutCalendar(style, VerticalMeasures(), 3, 1024, 768);
  EXPECT_EQ(layout.CalendarWidth, 33 + 3 * 31);
  EXPECT_EQ(layout.CalendarHeight, 22 + 14 * 28 + 25 + 3 + 2);
  EXPECT_FALSE(layout.HasCorner);
  EXPECT_TRUE(layout.WeekNumberCells.empty());
  EXPECT_EQ(layout.DayNameCells[0], (TRect{10, 45, 43, 70}));
  EXPECT_EQ(layout.DateCells.size(), 42u);
}

// The size still follows the vertical formulas, with the row height at 25 although dates are 30
// high, so the title can be anchored and sized. The grid is what stays empty.
TEST(Layout, UnknownOrientationLaysOnlyTheTitle) {
  TCalendarStyle style = VerticalStyle();
  style.Orientation = 2;
  style.ShowWeekNumbers = true;
  TTextMeasures measures = VerticalMeasures();
  measures.DateHeight = 30;  // ignored: U stays NH
  const TCalendarLayout layout = LayoutCalendar(style, measures, 5, 1024, 768);
  EXPECT_EQ(layout.Grid, TGridKind::None);
  EXPECT_EQ(layout.CalendarWidth, 33 + 5 * 31);
  EXPECT_EQ(layout.CalendarHeight, 22 + 7 * 28 + 25 + 3 + 2);
  EXPECT_EQ(layout.TitleRect, (TRect{10, 20, 198, 42}));
  EXPECT_TRUE(layout.DayNameCells.empty());
  EXPECT_TRUE(layout.DateCells.empty());
  EXPECT_FALSE(layout.HasCorner);
}

}  // namespace
}  // namespace zorvel
