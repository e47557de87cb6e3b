/*
 * Checks the text-measuring functions against a fake font of 7 px per character and a cell height
 * of |Height| + 3, so expected sizes can be worked out by hand. Label and date measurements go
 * through the fake platform, which logs text and font in DisplayMeasures; title measurements go
 * through the canvas into the bitmap's Measured list. Tests compare both the returned sizes and
 * these logs, whose order and length matter because entries are read by index.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "render/CalendarStyle.h"
#include "render/TextMetrics.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

using fakes::FakeBitmapDevice;
using fakes::FakeGraphicsPlatform;
using fakes::FakeLocaleNames;

// The sign of the height does not affect the fake extent, which uses its absolute value: -17 gives
// a cell 20 px high.
TFont FontOfHeight(int height) {
  TFont font;
  font.Height = height;
  return font;
}

TEST(TextMetrics, MissingFontIsAnAssertionFailure) {
  FakeGraphicsPlatform platform;
  EXPECT_THROW(
      {
        try {
          MeasureTextWidth(platform, nullptr, "000");
        } catch (const TError& error) {
          EXPECT_STREQ(error.what(), "Assertion failure");
          // Rethrown so that the outer EXPECT_THROW still sees the exception after its message has
          // been checked.
          throw;
        }
      },
      TError);
  EXPECT_THROW(MeasureTextHeight(platform, nullptr, "00"), TError);
  // The failure must come before anything is measured, so the log stays empty.
  EXPECT_TRUE(platform.DisplayMeasures.empty());
}

TEST(TextMetrics, DayNameWidthIsTheWidestLabelPlusEight) {
  auto names = FakeLocaleNames::English();
  const TFont font = FontOfHeight(-17);
  struct Case {
    int form;
    int width;
  };
  // 7 px per character: "Wednesday" 9, "Sun" 3, " M" 2 (an initial gets a blank), nothing 0.
  const Case cases[] = {{dnFull, 63 + 8}, {dnShort, 21 + 8}, {dnInitial, 14 + 8}, {5, 0 + 8}};
  for (const auto& c : cases) {
    // A fresh platform per case, since DisplayMeasures accumulates and the count of 7 would
    // otherwise grow.
    FakeGraphicsPlatform platform;
    EXPECT_EQ(MaxDayNameWidth(platform, names, c.form, font), c.width) << c.form;
    EXPECT_EQ(platform.DisplayMeasures.size(), 7u) << "one display context per label";
  }
}

TEST(TextMetrics, InitialsAreMeasuredAfterABlank) {
  FakeGraphicsPlatform platform;
  auto names = FakeLocaleNames::English();
  MaxDayNameWidth(platform, names, dnInitial, FontOfHeight(-17));
  ASSERT_EQ(platform.DisplayMeasures.size(), 7u);
  EXPECT_EQ(platform.DisplayMeasures[0].first, " S");
  EXPECT_EQ(platform.DisplayMeasures[3].first, " W");
}

TEST(TextMetrics, DayNameHeightMeasuresUpperCasedFullNames) {
  FakeGraphicsPlatform platform;
  auto names = FakeLocaleNames::English();
  EXPECT_EQ(MaxDayNameHeight(platform, names, FontOfHeight(-17)), 17 + 3 + 8);
  // The fake height is the same for any text, so only the logged strings show that the names were
  // upper-cased.
  ASSERT_EQ(platform.DisplayMeasures.size(), 7u);
  EXPECT_EQ(platform.DisplayMeasures[0].first, "SUNDAY");
  EXPECT_EQ(platform.DisplayMeasures[6].first, "SATURDAY");
}

TEST(TextMetrics, CalendarMeasuresTakeEachTextInItsFont) {
  FakeGraphicsPlatform platform;
  FakeBitmapDevice device(8, 8);
  TCanvas canvas(device, platform);
  auto names = FakeLocaleNames::English();
  TCalendarStyle style = DefaultCalendarStyle();
  style.MonthFont = FontOfHeight(-30);
  style.DayNameFont = FontOfHeight(-10);
  style.DateFont = FontOfHeight(-20);
  style.DayNameForm = dnShort;
  const TMonthModel model = BuildMonthModel({2007, 12, 5}, 1, 1);

  const TTextMeasures m = MeasureCalendarTexts(canvas, platform, names, style, model);

  // Measuring leaves the title font selected on the canvas.
  EXPECT_EQ(canvas.Font, style.MonthFont);
  EXPECT_EQ(m.TitleWidth, 7 * 14);  // "December 2007 " with its trailing blank
  EXPECT_EQ(m.TitleHeight, 33);
  EXPECT_EQ(m.DayNameWidth, 21 + 8);
  EXPECT_EQ(m.DayNameHeight, 13 + 8);
  EXPECT_EQ(m.DateWidth, 21);
  EXPECT_EQ(m.DateHeight, 23);
  // The title on the canvas, everything else on display contexts of its own.
  EXPECT_EQ(device.Measured.size(), 2u);
  // Seven day-name widths, seven day-name heights, then "000" for the date width and "00" for its
  // height.
  ASSERT_EQ(platform.DisplayMeasures.size(), 16u);
  EXPECT_EQ(platform.DisplayMeasures[14].first, "000");
  EXPECT_EQ(platform.DisplayMeasures[14].second, style.DateFont);
  EXPECT_EQ(platform.DisplayMeasures[15].first, "00");
  EXPECT_EQ(platform.DisplayMeasures[0].second, style.DayNameFont);
}

TEST(TextMetrics, TitleHeightIsTheFullNameWithYearWhateverTheForm) {
  auto names = FakeLocaleNames::English();
  const TMonthModel model = BuildMonthModel({2007, 12, 5}, 1, 1);
  struct Case {
    int form;
    bool showYear;
    int width;
  };
  // Widths at 7 px per character: "December 2007 " 14, "December " 9, "Dec " 4; the unknown form 7
  // leaves one character.
  const Case cases[] = {{mnFull, true, 98}, {mnFull, false, 63}, {mnShort, false, 28}, {7, false, 7}};
  for (const auto& c : cases) {
    FakeGraphicsPlatform platform;
    FakeBitmapDevice device(8, 8);
    TCanvas canvas(device, platform);
    TCalendarStyle style = DefaultCalendarStyle();
    style.MonthNameForm = c.form;
    style.ShowYear = c.showYear;
    const TTextMeasures m = MeasureCalendarTexts(canvas, platform, names, style, model);
    EXPECT_EQ(m.TitleWidth, c.width) << c.form << c.showYear;
    EXPECT_EQ(m.TitleHeight, 19 + 3);
    ASSERT_EQ(device.Measured.size(), 2u);
    // The second canvas measurement is the one for height, and it keeps the full name and year
    // even when the width was taken from a shorter title.
    EXPECT_EQ(device.Measured[1], "December 2007 ");
  }
}

}  // namespace
}  // namespace zorvel
