/*
 * Checks how the Qt platform turns colour values into real ones: system colours through the
 * application's palette, plain colours unchanged, and system indexes it does not know into black.
 * The expected values come from the same live palette, so the tests do not depend on the theme
 * they run under.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/linux/graphics/QtGraphicsPlatform.h"

namespace zorvel {
namespace {

// The Active group is named outright, so the result does not hang on which window has the focus.
TColor PaletteColor(QPalette::ColorRole role) {
  QColor color = QGuiApplication::palette().color(QPalette::Active, role);
  return RGBColor(color.red(), color.green(), color.blue());
}

TEST(QtColors, SystemColoursFollowThePalette) {
  QtGraphicsPlatform platform;
  struct {
    TColor System;
    QPalette::ColorRole Role;
  } cases[] = {
      {clWindow, QPalette::Base},
      {clWindowText, QPalette::Text},
      {clBtnFace, QPalette::Button},
      {clBtnShadow, QPalette::Dark},
  };
  for (auto c : cases) EXPECT_EQ(platform.ResolveColor(c.System), PaletteColor(c.Role)) << SystemColorIndex(c.System);
}

TEST(QtColors, PlainColoursPassAndUnknownIndexesAreBlack) {
  QtGraphicsPlatform platform;
  EXPECT_EQ(platform.ResolveColor(RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
  EXPECT_EQ(platform.ResolveColor(clWhite), clWhite);
  EXPECT_EQ(platform.ResolveColor(SystemColor(25)), clBlack);
  EXPECT_EQ(platform.ResolveColor(SystemColor(200)), clBlack);
}

TEST(QtColors, DrawTextResolvesASystemTextColour) {
  QtGraphicsPlatform platform;
  auto bitmap = platform.CreateBitmap(60, 60);
  TFont font;
  font.Name = "Liberation Sans";
  font.Height = -40;
  font.Bold = true;
  bitmap->DrawText(font, clWindow, "I", {0, 0, 60, 60});
  TColor window = platform.ResolveColor(clWindow);
  const uint8_t* centre = bitmap->Raster().PixelAt(30, 30);
  EXPECT_EQ(RGBColor(centre[2], centre[1], centre[0]), window);
}

}  // namespace
}  // namespace zorvel
