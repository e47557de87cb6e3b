/*
 * Runs the install command on a fake desktop and reads the result back from the bytes of the BMP
 * file it writes. TInstallFixture holds the style, screen and fakes, and Run passes them to
 * RunInstallCommand; the tests then inspect pixels, the log of desktop calls or the backgrounds
 * made for other monitors. Pixels that differ from kDesktop count as calendar, so position checks
 * need a plain background without a picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/InstallCommand.h"
#include "base/Error.h"
#include "tests/desktop/FakeDesktop.h"
#include "tests/desktop/FakePicture.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

// Three different channel values, so that red and blue swapped in the file would show as a wrong
// colour.
constexpr TColor kDesktop = RGBColor(10, 20, 30);
const TDate kToday{2024, 3, 14};

struct TInstallFixture {
  fakes::FakeGraphicsPlatform Graphics;
  fakes::FakeLocaleNames Names;
  TFakeDesktop Desktop;
  TCalendarStyle Style = DefaultCalendarStyle();

  TInstallFixture() {
    Style.DesktopColor = kDesktop;
    Desktop.Screen = {800, 600};
    Desktop.Path = "C:\\WINDOWS\\MonPapierPeint.bmp";
  }

  // Builds the context afresh from the fixture's members, so a test may change the style or
  // desktop up to this call. Gives back the path the command returns.
  std::string Run() {
    TInstallContext context{Graphics, Desktop, Names};
    return RunInstallCommand(Style, WeekStartCode(wsMonday), kToday, context);
  }
};

// Reads a little-endian number: bytes 20 03 00 00 in hexadecimal give 800. The four bytes from at
// must lie inside the file.
int Field32(const std::vector<uint8_t>& bmp, size_t at) {
  return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24;
}

// Pixel (x, y) counted from the top, read back from the bottom-up rows of the file.
TColor BmpPixel(const std::vector<uint8_t>& bmp, int x, int y) {
  const int width = Field32(bmp, 18), height = Field32(bmp, 22);
  // Skips the 54 header bytes, then counts rows from the end: in a file 600 high, y = 0 is stored
  // row 599 and y = 599 is row 0. The stride is used instead of 3 * width because BMP rows are
  // padded to a multiple of four bytes.
  const uint8_t* p = bmp.data() + 54 + static_cast<size_t>(height - 1 - y) * RasterStride(width) + 3 * x;
  // BMP stores blue, green, red.
  return RGBColor(p[2], p[1], p[0]);
}

TEST(RunInstallCommand, WithoutPictureWritesTheCalendarOnPlainDesktopColourOfTheScreensSize) {
  TInstallFixture fixture;
  fixture.Style.CalendarPosition = pcBottom;
  EXPECT_EQ(fixture.Run(), "C:\\WINDOWS\\MonPapierPeint.bmp");

  const std::vector<uint8_t>& bmp = fixture.Desktop.WrittenBytes;
  // The headers plus full rows and nothing more: 800 pixels of three bytes make 2400 bytes a row,
  // so 1440054 bytes in all.
  ASSERT_EQ(bmp.size(), 54u + static_cast<size_t>(RasterStride(800)) * 600);
  EXPECT_EQ(Field32(bmp, 18), 800);
  EXPECT_EQ(Field32(bmp, 22), 600);
  // Anchored at the bottom: the top half is untouched desktop colour, the bottom half
  // holds the painted calendar.
  int painted = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      if (BmpPixel(bmp, x, y) == kDesktop) continue;
      ++painted;
      ASSERT_GE(y, 300) << "painted at " << x << "," << y;
    }
  // Without this a file with no calendar at all would pass the loop above.
  EXPECT_GT(painted, 0);
}

// The rectangle of the pixels the calendar painted on the plain desktop colour.
TRect PaintedBounds(const std::vector<uint8_t>& bmp) {
  // Starts inside out, with the far edges at 0, so the first painted pixel sets all four sides. If
  // nothing was painted it stays that way.
  TRect bounds{Field32(bmp, 18), Field32(bmp, 22), 0, 0};
  for (int y = 0; y < Field32(bmp, 22); ++y)
    for (int x = 0; x < Field32(bmp, 18); ++x) {
      if (BmpPixel(bmp, x, y) == kDesktop) continue;
      // Right and Bottom lie one past the last painted pixel, hence the + 1.
      bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                std::max(bounds.Bottom, y + 1)};
    }
  return bounds;
}

// Panels and task bars hide part of the screen: the calendar keeps its margins from the
// edges of what is in sight, while the picture still covers the whole screen.
TEST(RunInstallCommand, LaysTheCalendarOutInTheWorkArea) {
  struct TCase {
    const char* Name;
    std::optional<TRect> Work;
    int Position;
    int dx, dy;  // the calendar's shift from where the whole screen puts it
  };
  // A corner position moves with its own edges: a work area ending at 556 instead of 600 shifts
  // the calendar by -44. The centre moves by half of what is taken: (40 + 800) / 2 is 420 against
  // 400, and (26 + 556) / 2 is 291 against 300. An area larger than the screen is cut to it, and
  // an empty one gives way to the whole screen, so both shift by 0.
  const TCase cases[] = {
      {"a task bar at the bottom", TRect{0, 0, 800, 556}, pcBottomRight, 0, -44},
      {"panels at the right and the bottom", TRect{0, 0, 770, 580}, pcBottomRight, -30, -20},
      {"panels at the left and the top", TRect{40, 26, 800, 600}, pcTopLeft, 40, 26},
      {"centred between panels", TRect{40, 26, 800, 556}, pcCentre, 20, -9},
      {"none published", std::nullopt, pcBottomRight, 0, 0},
      {"reaching past the screen", TRect{-20, -10, 900, 700}, pcBottomRight, 0, 0},
      {"leaving nothing", TRect{100, 100, 100, 300}, pcBottomRight, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The same style without a work area gives the reference, so the test needs no knowledge of
    // the calendar's size or margins.
    TInstallFixture whole;
    whole.Style.CalendarPosition = c.Position;
    whole.Run();
    const TRect expected = PaintedBounds(whole.Desktop.WrittenBytes);

    TInstallFixture fixture;
    fixture.Style.CalendarPosition = c.Position;
    fixture.Desktop.Work = c.Work;
    fixture.Run();
    // The file keeps the full screen size; only the calendar's place follows the work area.
    ASSERT_EQ(Field32(fixture.Desktop.WrittenBytes, 18), 800);
    ASSERT_EQ(Field32(fixture.Desktop.WrittenBytes, 22), 600);
    EXPECT_EQ(PaintedBounds(fixture.Desktop.WrittenBytes),
              (TRect{expected.Left + c.dx, expected.Top + c.dy, expected.Right + c.dx, expected.Bottom + c.dy}));
  }
}

TEST(RunInstallCommand, SetsTheColourFirstAndWritesToTheWallpaperPath) {
  TInstallFixture fixture;
  fixture.Desktop.WrittenPath = "C:\\WINDOWS\\MonPapierPeint.bmp";
  fixture.Run();
  // The whole sequence matters: the file has to exist before it is recorded, and the record has to
  // be there before the desktop is told to apply it.
  EXPECT_EQ(fixture.Desktop.Calls,
            (std::vector<std::string>{"SetDesktopColor", "WallpaperPath", "ScreenSize", "WriteWallpaperFile",
                                      "RecordWallpaper", "ApplyWallpaper"}));
  EXPECT_EQ(fixture.Desktop.Color, kDesktop);
  EXPECT_EQ(fixture.Desktop.AskedPath, fixture.Desktop.Path);
  EXPECT_EQ(fixture.Desktop.RecordedPath, fixture.Desktop.Path);
  // One canvas serves the whole install when there is no other monitor.
  EXPECT_EQ(fixture.Graphics.BitmapsCreated, 1);
}

TEST(RunInstallCommand, AFailureStopsAtItsStepWithTheDesktopColourAlreadySet) {
  struct TCase {
    const char* Name;
    const char* FailAt;
    bool PictureFails;
    std::string LastCall;
  };
  // A picture that fails to draw does so after the screen size is known and before anything is
  // written, so ScreenSize is the last call. In the other two cases the failing call itself is the
  // last, and ApplyWallpaper is not reached.
  const std::vector<TCase> cases = {
      {"picture cannot be drawn", "", true, "ScreenSize"},
      {"file cannot be written", "WriteWallpaperFile", false, "WriteWallpaperFile"},
      {"record cannot be written", "RecordWallpaper", false, "RecordWallpaper"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TInstallFixture fixture;
    // Differs from the style's colour, so the check below proves that the colour was set before
    // the failure.
    fixture.Desktop.Color = clBlack;
    fixture.Desktop.FailAt = c.FailAt;
    TFakePicture picture(100, 100);
    picture.FailToDraw = c.PictureFails;
    fixture.Style.Picture = &picture;

    EXPECT_THROW(fixture.Run(), TError);
    EXPECT_EQ(fixture.Desktop.Color, kDesktop);
    ASSERT_FALSE(fixture.Desktop.Calls.empty());
    EXPECT_EQ(fixture.Desktop.Calls.back(), c.LastCall);
  }
}

TEST(RunInstallCommand, OtherMonitorsGetTheBackgroundAtTheirOwnSizeWithoutTheCalendar) {
  struct TCase {
    const char* Name;
    bool WithPicture;
  };
  for (const TCase& c : {TCase{"plain colour", false}, TCase{"centred picture", true}}) {
    SCOPED_TRACE(c.Name);
    TInstallFixture fixture;
    fixture.Style.CalendarPosition = pcCentre;
    fixture.Style.PictureArrangement = paCentre;
    fixture.Style.PicturePosition = pcCentre;
    fixture.Desktop.Others = {{1280, 1024}, {640, 480}};
    TFakePicture picture(100, 60);
    if (c.WithPicture) fixture.Style.Picture = &picture;
    fixture.Run();

    const auto& backgrounds = fixture.Desktop.OtherBackgrounds;
    ASSERT_EQ(backgrounds.size(), 2u);
    EXPECT_EQ(backgrounds[0].Size, (TSize{1280, 1024}));
    EXPECT_EQ(backgrounds[1].Size, (TSize{640, 480}));
    for (const auto& background : backgrounds) {
      EXPECT_EQ(background.TopLeft, kDesktop);
      // The middle is where the calendar sits on the primary screen: here it shows the
      // picture's centre or the plain colour, never calendar ink.
      if (c.WithPicture) {
        // The fake picture's colours encode the position. On 1280 x 1024 the picture starts at
        // (590, 482), so the middle (640, 512) falls on its pixel (50, 30).
        EXPECT_EQ(background.Middle, RGBColor(50, 30, 0x80));  // the picture's pixel (50, 30)
      } else {
        EXPECT_EQ(background.Middle, kDesktop);
      }
    }
    if (c.WithPicture) {
      // The primary screen is drawn first, then the others in their order. The place is worked out
      // for each size: (1280 - 100) / 2 is 590 and (1024 - 60) / 2 is 482; for 640 x 480 it is 270
      // and 210.
      ASSERT_EQ(picture.Draws.size(), 3u);
      EXPECT_EQ(picture.Draws[1], (TRect{590, 482, 690, 542}));
      EXPECT_EQ(picture.Draws[2], (TRect{270, 210, 370, 270}));
    }
  }
}

}  // namespace
}  // namespace zorvel
