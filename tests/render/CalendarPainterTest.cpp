/*
 * Paints whole calendars and agenda lines on a fake bitmap and checks the result in two ways: the
 * list of drawn texts gives the painting order, and single pixels show which class or which layer
 * ended on top. DistinctStyle makes the colours of each class unique, so a pixel names its origin.
 * Painting builds the model, lays it out and paints it in its constructor; a test then only
 * inspects the device, layout and canvas. Most tests use December 2007, whose six week lines have
 * empty cells at both ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/CalendarPainter.h"
#include "render/CalendarStyle.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;
using fakes::FakeGraphicsPlatform;
using fakes::FakeLocaleNames;
using ::testing::ElementsAreArray;

constexpr TColor kBackground = RGBColor(0, 0, 0);

// Every class gets its own colours, a solid fill and no frame, so each pixel and each
// text tells which class painted it.
TCalendarStyle DistinctStyle(int orientation) {
  TCalendarStyle style = DefaultCalendarStyle();
  for (int kind = 0; kind < ElementKindCount; ++kind) {
    // Each role has a colour channel of its own and the class number is added to it: class 3 gets
    // red 13, green 23 and blue 33. No two roles or classes can be confused.
    style.Elements[kind] = {RGBColor(10 + kind, 0, 0), RGBColor(0, 20 + kind, 0), 0, RGBColor(0, 0, 30 + kind), 0};
  }
  // Three different heights, so that a text drawn in another class's font is noticed.
  style.DateFont.Height = -6;
  style.DayNameFont.Height = -5;
  style.MonthFont.Height = -7;
  style.Orientation = orientation;
  style.DayNameForm = dnShort;
  style.ShowWeekNumbers = true;
  style.CalendarPosition = pcTopLeft;
  style.MarginLeft = 2, style.MarginTop = 2;
  return style;
}

// One painted calendar with all that it was made from. The order of the members matters: the
// canvas is built on the device and the platform, so both must be declared before it.
struct Painting {
  FakeGraphicsPlatform platform;
  FakeBitmapDevice device{160, 160};
  TCanvas canvas{device, platform};
  FakeLocaleNames names = FakeLocaleNames::English();
  TMonthModel model;
  TCalendarLayout layout;

  // December 2007, weeks from Monday: 6 lines, the 1st a Saturday.
  Painting(const TCalendarStyle& style, int today = 5, bool textBlocks = false)
      : Painting(style, {2007, 12, today}, {}, textBlocks) {}
  // Marks and events are indexed by day of the month and go into the model after it is built, as
  // BuildMonthModel takes neither of them.
  Painting(const TCalendarStyle& style, const TDate& today, const TDayMarks& marks, bool textBlocks = false,
           const TEventDays& events = {}) {
    device.Fill(kBackground);
    // Text blocks are turned on by the tests that look for a text's own colour or for stray
    // pixels; elsewhere the fill is what gets probed.
    device.PaintTextBlocks = textBlocks;
    model = BuildMonthModel(today, WeekStartCode(style.WeekStart), style.WeeksPerLine);
    model.Marks = marks;
    model.EventDays = events;
    // Name width, name height, date width and date height all differ, and from the title's.
    const TTextMeasures measures{70, 10, 13, 9, 11, 6};
    // The layout needs the model's line count, so the model comes first. The area is the size of
    // the device.
    layout = LayoutCalendar(style, measures, model.LineCount, 160, 160);
    PaintCalendar(canvas, style, model, layout, names);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& drawn : device.Drawn) texts.push_back(drawn.Text);
    return texts;
  }
  // Returns the first text that matches. In the horizontal layout "1" is therefore the day, since
  // the first row is painted before the later row whose week number is also 1. In the vertical
  // layout the week numbers come first.
  const fakes::TDrawnText& DrawnText(const std::string& text) const {
    for (const auto& drawn : device.Drawn)
      if (drawn.Text == text) return drawn;
    throw std::runtime_error("not drawn: " + text);
  }
  // Two pixels in from the corner lies past a narrow frame, so this reads the fill and not the
  // outline.
  TColor Inside(const TRect& rect) { return device.PixelColor(rect.Left + 2, rect.Top + 2); }
};

void AppendDays(std::vector<std::string>& texts, int first, int last, int step = 1) {
  for (int day = first; day <= last; day += step) texts.push_back(std::to_string(day));
}

TEST(CalendarPainter, HorizontalOrderIsTitleNamesCornerThenRowsWithTheirWeekNumber) {
  Painting painting(DistinctStyle(orHorizontal));
  std::vector<std::string> expected = {"December 2007 ", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  AppendDays(expected, 1, 2);
  expected.push_back("48");
  // The four full weeks: row 0 gives days 3 to 9 and week 49, row 3 gives days 24 to 30 and week
  // 52.
  for (int row = 0; row < 4; ++row) {
    AppendDays(expected, 3 + 7 * row, 9 + 7 * row);
    expected.push_back(std::to_string(49 + row));
  }
  // The last row holds Monday the 31st alone, followed by its week number, 1 of the new year.
  expected.insert(expected.end(), {"31", "1"});
  EXPECT_THAT(painting.Texts(), ElementsAreArray(expected));
}

TEST(CalendarPainter, VerticalOrderIsTitleWeekNumbersThenWeekdayRows) {
  Painting painting(DistinctStyle(orVertical));
  std::vector<std::string> expected = {"December 2007 ", "48", "49", "50", "51", "52", "1"};
  const char* weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  // The first date in each weekday row, Monday to Sunday. The month starts on a Saturday, so that
  // row begins with 1 and Monday's with 3; steps of 7 give the rest, such as 3, 10, 17, 24, 31.
  const int firstDays[] = {3, 4, 5, 6, 7, 1, 2};
  for (int row = 0; row < 7; ++row) {
    expected.push_back(weekdays[row]);
    AppendDays(expected, firstDays[row], 31, 7);
  }
  EXPECT_THAT(painting.Texts(), ElementsAreArray(expected));
}

TEST(CalendarPainter, EachCellTakesItsClassColoursAndFont) {
  const TCalendarStyle style = DistinctStyle(orHorizontal);
  Painting painting(style, 1);  // today is Saturday the 1st
  struct Case {
    const char* text;
    int kind;
    TFont font;
  };
  const Case cases[] = {{"December 2007 ", ekMois, style.MonthFont},
                        {"Mon", ekSemaine, style.DayNameFont},
                        {"1", ekJourEnCours, style.DateFont},
                        {"2", ekWeekEnd, style.DateFont},
                        {"3", ekJour, style.DateFont},
                        {"48", ekNoSemaine, style.DateFont}};
  for (const auto& c : cases) {
    const auto& drawn = painting.DrawnText(c.text);
    TFont font = c.font;
    // The painter is expected to put the class's text colour into the font, so the expected font
    // needs it before the two are compared.
    font.Color = style.Elements[c.kind].TextColor;
    EXPECT_EQ(drawn.Color, style.Elements[c.kind].TextColor) << c.text;
    EXPECT_EQ(drawn.Font, font) << c.text;
    EXPECT_EQ(painting.Inside(drawn.Cell), style.Elements[c.kind].BackColor) << c.text;
  }
}

// January 2027 with the law's days off, 1 to 8 January, and Saturday the 16th a working
// day; today, the 5th, is one of the days off.
TEST(CalendarPainter, MarkedDaysTakeTheWeekendOrTheOrdinaryClass) {
  const TCalendarStyle style = DistinctStyle(orHorizontal);
  TDayMarks marks{};
  for (int day = 1; day <= 8; ++day) marks[day] = TDayMark::Off;
  marks[16] = TDayMark::Work;
  Painting painting(style, {2027, 1, 5}, marks);
  struct Case {
    const char* text;
    int kind;
  };
  // The 1st, 4th and 8th are weekdays marked off, while the 9th, 10th and 17th are plain weekend
  // days. The 16th is a Saturday painted as an ordinary day because of its mark, and the column's
  // heading "Sat" keeps the class of the names.
  const Case cases[] = {
      {"1", ekWeekEnd},  {"4", ekWeekEnd}, {"8", ekWeekEnd}, {"5", ekJourEnCours}, {"9", ekWeekEnd},
      {"10", ekWeekEnd}, {"11", ekJour},   {"16", ekJour},   {"17", ekWeekEnd},    {"Sat", ekSemaine},
  };
  for (const auto& c : cases) {
    const auto& drawn = painting.DrawnText(c.text);
    EXPECT_EQ(drawn.Color, style.Elements[c.kind].TextColor) << c.text;
    EXPECT_EQ(painting.Inside(drawn.Cell), style.Elements[c.kind].BackColor) << c.text;
  }
  // The grid is the one an unmarked month gets.
  Painting plain(style, {2027, 1, 5}, {});
  EXPECT_EQ(painting.Texts(), plain.Texts());
  // The counts must agree before the loop below uses one index for both lists.
  ASSERT_EQ(painting.device.Drawn.size(), plain.device.Drawn.size());
  for (size_t i = 0; i < plain.device.Drawn.size(); ++i)
    EXPECT_EQ(painting.device.Drawn[i].Cell, plain.device.Drawn[i].Cell) << plain.device.Drawn[i].Text;
}

// Today stands over an event, an event over a day off (marked or a Saturday) and over a
// worked Saturday; the grid does not move.
TEST(CalendarPainter, EventDaysTakeTheEventsClassBelowTodayAndAboveDaysOff) {
  const TCalendarStyle style = DistinctStyle(orHorizontal);
  TDayMarks marks{};
  for (int day = 1; day <= 8; ++day) marks[day] = TDayMark::Off;
  marks[16] = TDayMark::Work;
  TEventDays events{};
  for (int day : {3, 5, 12, 16, 20}) events[day] = true;
  Painting painting(style, {2027, 1, 5}, marks, false, events);
  struct Case {
    const char* text;
    int kind;
  };
  // The 3rd is a Sunday that is also marked off, the 12th and the 20th are ordinary weekdays and
  // the 16th is the worked Saturday: all three kinds give way to the event. The 4th, 17th and 19th
  // have no event and keep their usual class.
  const Case cases[] = {
      {"3", ekEvenement},  {"5", ekJourEnCours}, {"12", ekEvenement}, {"16", ekEvenement},
      {"20", ekEvenement}, {"4", ekWeekEnd},     {"17", ekWeekEnd},   {"19", ekJour},
  };
  for (const auto& c : cases) {
    const auto& drawn = painting.DrawnText(c.text);
    EXPECT_EQ(drawn.Color, style.Elements[c.kind].TextColor) << c.text;
    EXPECT_EQ(painting.Inside(drawn.Cell), style.Elements[c.kind].BackColor) << c.text;
  }
  Painting plain(style, {2027, 1, 5}, {});
  ASSERT_EQ(painting.device.Drawn.size(), plain.device.Drawn.size());
  for (size_t i = 0; i < plain.device.Drawn.size(); ++i)
    EXPECT_EQ(painting.device.Drawn[i].Cell, plain.device.Drawn[i].Cell) << plain.device.Drawn[i].Text;
}

TEST(CalendarPainter, AgendaLinesAreCellsOfTheEventsClassInTheDatesFont) {
  const TCalendarStyle style = DistinctStyle(orHorizontal);
  FakeGraphicsPlatform platform;
  FakeBitmapDevice device{160, 160};
  device.Fill(kBackground);
  TCanvas canvas{device, platform};
  // The first cell ends at row 120, exclusive, and the second starts at 122, so rows 120 and 121
  // between them must stay unpainted.
  PaintAgenda(canvas, style, {{{10, 100, 90, 120}, "12.01.2027 Событие"}, {{10, 122, 90, 142}, "13.01.2027 Ещё"}});
  ASSERT_EQ(device.Drawn.size(), 2u);
  for (const auto& drawn : device.Drawn) {
    EXPECT_EQ(drawn.Color, style.Elements[ekEvenement].TextColor);
    EXPECT_EQ(drawn.Font.Height, style.DateFont.Height);
    EXPECT_EQ(device.PixelColor(drawn.Cell.Left + 2, drawn.Cell.Top + 2), style.Elements[ekEvenement].BackColor);
  }
  EXPECT_EQ(device.Drawn[1].Text, "13.01.2027 Ещё");
  EXPECT_EQ(device.PixelColor(50, 121), kBackground);  // the gap between the lines
}

TEST(CalendarPainter, EmptyCellsAndTheCornerGetFillAndFrameButNoText) {
  for (int orientation : {orHorizontal, orVertical}) {
    TCalendarStyle style = DistinctStyle(orientation);
    style.Elements[ekJour].Frame = fkNarrow;
    style.Elements[ekSemaine].Frame = fkNarrow;
    Painting painting(style);
    // The first and the last of the 42 cells: Monday of the first week, before the 1st, and Sunday
    // of the sixth, after the 31st. Both are empty in either orientation.
    const TRect blank = painting.layout.DateCells[0];
    const TRect trailing = painting.layout.DateCells[41];
    ASSERT_TRUE(painting.layout.HasCorner);
    const TRect corner = painting.layout.CornerCell;
    struct Case {
      const char* name;
      TRect cell;
      int kind;
    };
    const Case cases[] = {
        {"leading blank", blank, ekJour}, {"trailing blank", trailing, ekJour}, {"corner", corner, ekSemaine}};
    for (const auto& c : cases) {
      const TElementStyle& element = style.Elements[c.kind];
      EXPECT_EQ(painting.Inside(c.cell), element.BackColor) << c.name << " " << orientation;
      EXPECT_EQ(painting.device.PixelColor(c.cell.Left, c.cell.Top), element.FrameColor)
          << c.name << " " << orientation;
      // The opposite corner is checked as well, because right and bottom are exclusive: the
      // frame's last pixel lies one short of them.
      EXPECT_EQ(painting.device.PixelColor(c.cell.Right - 1, c.cell.Bottom - 1), element.FrameColor)
          << c.name << " " << orientation;
    }
    for (const auto& drawn : painting.device.Drawn) {
      EXPECT_NE(drawn.Cell, blank);
      EXPECT_NE(drawn.Cell, trailing);
      EXPECT_NE(drawn.Cell, corner);
    }
  }
}

TEST(CalendarPainter, FramesOnlyForClassesWithAFrameKindAboveZero) {
  TCalendarStyle style = DistinctStyle(orHorizontal);
  style.Elements[ekJour].Frame = fkNarrow;
  // A negative frame kind must count as none, just like zero. The weekend cell's corner then shows
  // its fill.
  style.Elements[ekWeekEnd].Frame = -1;
  Painting painting(style);
  const TRect ordinary = painting.DrawnText("3").Cell;
  const TRect weekend = painting.DrawnText("2").Cell;
  EXPECT_EQ(painting.device.PixelColor(ordinary.Left, ordinary.Top), style.Elements[ekJour].FrameColor);
  EXPECT_EQ(painting.Inside(ordinary), style.Elements[ekJour].BackColor) << "frames are outlines";
  EXPECT_EQ(painting.device.PixelColor(weekend.Left, weekend.Top), style.Elements[ekWeekEnd].BackColor);
  // Painting leaves the brush clear, as outlines need it, and the pen one pixel wide.
  EXPECT_EQ(painting.canvas.BrushStyle, TBrushStyle::bsClear);
  EXPECT_EQ(painting.canvas.Pen.Width, 1);
}

// The title's frame lies over its text, a cell's text over its frame, and every text over its fill.
TEST(CalendarPainter, TitleIsFillTextFrameAndCellsFillFrameText) {
  TCalendarStyle style = DistinctStyle(orHorizontal);
  style.MonthFont.Height = -40;  // text blocks larger than their cells reach the edges
  style.DateFont.Height = -40;
  style.Elements[ekMois].Frame = fkNarrow;
  // The fills are half transparent on purpose: a fill painted after the text would mix with its
  // colour, and the exact comparisons below would fail.
  style.Elements[ekMois].Transparency = 50;
  style.Elements[ekJour].Frame = fkNarrow;
  style.Elements[ekJour].Transparency = 50;
  Painting painting(style, 5, true);
  const TRect title = painting.layout.TitleRect;
  // The title's top row is covered by the text block and by the frame. Finding the frame's colour
  // there shows that the frame came last; four rows down the text is still visible.
  EXPECT_EQ(painting.device.PixelColor(title.Left + 30, title.Top), style.Elements[ekMois].FrameColor);
  EXPECT_EQ(painting.device.PixelColor(title.Left + 30, title.Top + 4), style.Elements[ekMois].TextColor);
  const TRect date = painting.DrawnText("10").Cell;  // a Monday, two digits wider than the cell
  // The cell's corner pixel belongs to its frame too, yet the text's colour is expected: in a date
  // cell the text is painted after the frame.
  EXPECT_EQ(painting.device.PixelColor(date.Left, date.Top), style.Elements[ekJour].TextColor);
}

TEST(CalendarPainter, OverlappingCellsBlendAgainInPaintingOrder) {
  TCalendarStyle style = DistinctStyle(orHorizontal);
  // Gaps of -3 make neighbouring cells share three pixels, so half-transparent fills are applied
  // twice there.
  style.ColumnGap = -3, style.RowGap = -3;
  style.Elements[ekSemaine].BackColor = RGBColor(200, 200, 200);
  style.Elements[ekSemaine].Transparency = 50;
  style.Elements[ekMois].BackColor = RGBColor(0, 0, 200);
  style.Elements[ekMois].Transparency = 50;
  style.ShowWeekNumbers = false;
  Painting painting(style);
  const TRect first = painting.layout.DayNameCells[0];
  const TRect second = painting.layout.DayNameCells[1];
  // Four rows down is past the three rows shared with the title and above the three shared with
  // the dates, so only the name cells mix here.
  const int y = first.Top + 4;
  // Half of 200 over black gives 100. Where the second name overlaps the first, half of that 100
  // plus half of 200 gives 150.
  EXPECT_EQ(painting.device.PixelColor(first.Left + 1, y), RGBColor(100, 100, 100));
  EXPECT_EQ(painting.device.PixelColor(second.Left, y), RGBColor(150, 150, 150)) << "blended twice";
  // The name row starts three rows inside the title and blends over it.
  EXPECT_EQ(painting.device.PixelColor(first.Left + 1, first.Top), RGBColor(100, 100, 150));
  // The first date row covers the names' last three rows with its solid fill.
  EXPECT_EQ(painting.device.PixelColor(second.Left + 5, first.Bottom - 1), style.Elements[ekJour].BackColor);
}

// With gaps of -3 every cell reaches three pixels into its neighbours; solid fills and
// narrow frames in distinct colours show which of two overlapping cells came later.
TEST(CalendarPainter, LaterCellsCoverEarlierOnesWhereNegativeGapsOverlap) {
  // One pixel in an overlap, with the class expected on top and whether its frame or its fill
  // shows there.
  struct Probe {
    const char* what;
    int x, y;
    int kind;
    bool frame;
  };
  struct Case {
    int orientation;
    TRect corner;
    std::vector<Probe> probes;
  };
  // Horizontal: names at x = 2 + 10p from y 9 to 18, the corner at 72..85, date rows and
  // week numbers from y 15 + 5r, 8 high. Vertical: the corner at (2, 9, 15, 18), week
  // numbers from x 12 + 8j, the first weekday row from y 15 to 26.
  const Case cases[] = {
      {orHorizontal,
       {72, 9, 85, 18},
       {{"corner's left edge over the last name", 72, 12, ekSemaine, true},
        {"first week number over the corner's bottom edge", 77, 17, ekNoSemaine, false},
        {"first date row over the names' bottom edge", 5, 17, ekJour, false}}},
      {orVertical,
       {2, 9, 15, 18},
       {{"first week number over the corner's right edge", 14, 13, ekNoSemaine, false},
        {"first weekday name over the corner's bottom edge", 6, 17, ekSemaine, false},
        {"first date row over the week number's bottom edge", 17, 17, ekJour, false}}},
  };
  for (const auto& c : cases) {
    TCalendarStyle style = DistinctStyle(c.orientation);
    style.ColumnGap = -3, style.RowGap = -3;
    for (auto& element : style.Elements) element.Frame = fkNarrow;
    Painting painting(style);
    // The probes are fixed coordinates. Should the layout change, this stops the test here, before
    // the colours are compared at places that no longer overlap.
    ASSERT_EQ(painting.layout.CornerCell, c.corner) << "the probes assume this layout";
    for (const auto& probe : c.probes) {
      const TElementStyle& element = style.Elements[probe.kind];
      EXPECT_EQ(painting.device.PixelColor(probe.x, probe.y), probe.frame ? element.FrameColor : element.BackColor)
          << probe.what;
    }
  }
}

// A position without an anchor rule leaves the title zero rows high: nothing of it shows.
TEST(CalendarPainter, ZeroHeightTitleLeavesNoPixel) {
  TCalendarStyle style = DistinctStyle(orHorizontal);
  style.CalendarPosition = 12;
  // A frame and a text block are both switched on, since either could leave pixels on row 0 even
  // when the title's rectangle has no height.
  style.Elements[ekMois].Frame = fkNarrow;
  Painting painting(style, 5, true);
  ASSERT_EQ(painting.layout.TitleRect.Bottom, 0);
  int painted = 0;
  // The comparison counts as 0 or 1, so the sum is the number of pixels on the row that differ
  // from the background.
  for (int x = 0; x < 160; ++x) painted += painting.device.PixelColor(x, 0) != kBackground;
  EXPECT_EQ(painted, 0) << "pixels painted on the title's row";
}

TEST(CalendarPainter, UnknownOrientationPaintsOnlyTheTitle) {
  // An orientation of 2 is neither horizontal nor vertical. The title does not depend on it and is
  // still painted, while names, dates and week numbers are left out.
  const TCalendarStyle style = DistinctStyle(2);
  Painting painting(style);
  EXPECT_THAT(painting.Texts(), ElementsAreArray({"December 2007 "}));
  const TRect title = painting.layout.TitleRect;
  EXPECT_EQ(painting.Inside(title), style.Elements[ekMois].BackColor);
  // Five rows below the title, where the grid would otherwise begin, the background must be
  // untouched.
  EXPECT_EQ(painting.device.PixelColor(title.Left + 2, title.Bottom + 5), kBackground);
}

}  // namespace
}  // namespace zorvel
