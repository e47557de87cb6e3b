/*
 * Pins chosen values of the default calendar style, and the codes that WeekStartCode returns for
 * weeks starting on Monday and on Sunday.
 */
#include <gtest/gtest.h>

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

TEST(CalendarStyle, DefaultsMatchTheFormDesign) {
  const TCalendarStyle style = DefaultCalendarStyle();
  // As an unsigned number this is 0x80000005: the system-colour bit with index 5, not an RGB
  // value.
  EXPECT_EQ(style.Elements[ekJour].TextColor, -2147483643);
  // In hexadecimal 0xC08000, so blue 192, green 128 and red 0.
  EXPECT_EQ(style.Elements[ekJour].BackColor, 12615680);
  EXPECT_EQ(style.Elements[ekJourEnCours].Transparency, 0);
  EXPECT_EQ(style.Elements[ekMois].Transparency, 70);
  EXPECT_EQ(style.Elements[ekMois].BackColor, 16711680);
  EXPECT_EQ(style.MonthFont.Height, -19);
  EXPECT_EQ(style.DateFont.Charset, 204);
  EXPECT_EQ(style.Orientation, orVertical);
  EXPECT_EQ(style.CalendarPosition, pcBottom);
  EXPECT_EQ(style.PictureArrangement, paStretch);
}

TEST(CalendarStyle, WeekStartCodeIsTheWeeksLastDay) {
  EXPECT_EQ(WeekStartCode(wsMonday), 1);
  EXPECT_EQ(WeekStartCode(wsSunday), 7);
}

}  // namespace
}  // namespace zorvel
