#include <gtest/gtest.h>

#include <vector>

#include "app/InstallCommand.h"
#include "render/Error.h"
#include "tests/desktop/FakeDesktop.h"
#include "tests/desktop/FakePicture.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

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

  std::string Run() {
    TInstallContext context{Graphics, Desktop, Names};
    return RunInstallCommand(Style, WeekStartCode(wsMonday), kToday, context);
  }
};

int Field32(const std::vector<uint8_t>& bmp, size_t at) {
  return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24;
}

// Pixel (x, y) counted from the top, read back from the bottom-up rows of the file.
TColor BmpPixel(const std::vector<uint8_t>& bmp, int x, int y) {
  const int width = Field32(bmp, 18), height = Field32(bmp, 22);
  const uint8_t* p = bmp.data() + 54 + static_cast<size_t>(height - 1 - y) * RasterStride(width) + 3 * x;
  return RGBColor(p[2], p[1], p[0]);
}

TEST(RunInstallCommand, WithoutPictureWritesTheCalendarOnPlainDesktopColourOfTheScreensSize) {
  TInstallFixture fixture;
  fixture.Style.CalendarPosition = pcBottom;
  EXPECT_EQ(fixture.Run(), "C:\\WINDOWS\\MonPapierPeint.bmp");

  const std::vector<uint8_t>& bmp = fixture.Desktop.WrittenBytes;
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
  EXPECT_GT(painted, 0);
}

TEST(RunInstallCommand, SetsTheColourFirstAndWritesToTheWallpaperPath) {
  TInstallFixture fixture;
  fixture.Desktop.WrittenPath = "C:\\WINDOWS\\MonPapierPeint.bmp";
  fixture.Run();
  EXPECT_EQ(fixture.Desktop.Calls,
            (std::vector<std::string>{"SetDesktopColor", "WallpaperPath", "ScreenSize", "WriteWallpaperFile",
                                      "RecordWallpaper", "ApplyWallpaper"}));
  EXPECT_EQ(fixture.Desktop.Color, kDesktop);
  EXPECT_EQ(fixture.Desktop.AskedPath, fixture.Desktop.Path);
  EXPECT_EQ(fixture.Desktop.RecordedPath, fixture.Desktop.Path);
  EXPECT_EQ(fixture.Graphics.BitmapsCreated, 1);
}

TEST(RunInstallCommand, AFailureStopsAtItsStepWithTheDesktopColourAlreadySet) {
  struct TCase {
    const char* Name;
    const char* FailAt;
    bool PictureFails;
    std::string LastCall;
  };
  const std::vector<TCase> cases = {
      {"picture cannot be drawn", "", true, "ScreenSize"},
      {"file cannot be written", "WriteWallpaperFile", false, "WriteWallpaperFile"},
      {"record cannot be written", "RecordWallpaper", false, "RecordWallpaper"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TInstallFixture fixture;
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

}  // namespace
}  // namespace zorvel
