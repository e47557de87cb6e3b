/*
 * Makes the same wallpaper twice, once through the install command and once through the preview
 * composer, and compares the two byte for byte. It draws with the real graphics and picture loader
 * of the platform it is built for. The install's file is caught by TKeptFileDesktop, and the
 * preview's canvas is turned into the same row order by BmpRows. The file and network fakes fail
 * the test if the preview writes or fetches.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/InstallCommand.h"
#include "app/PreviewComposer.h"
#include "tests/FixturePath.h"
#include "tests/app/PlatformGraphics.h"

namespace zorvel {
namespace {

// A desktop that keeps the file the install writes.
struct TKeptFileDesktop : IDesktopServices {
  TSize Screen{640, 400};
  // Lower than the screen by 30 rows, so a preview that ignored the work area would put a bottom
  // or centred calendar elsewhere.
  std::optional<TRect> Work = TRect{0, 0, 640, 370};
  std::vector<uint8_t> Bmp;
  TSize ScreenSize() override { return Screen; }
  std::optional<TRect> WorkArea() override { return Work; }
  TColor GetDesktopColor() override { return clBlack; }
  void SetDesktopColor(TColor) override {}
  std::string WallpaperPath() override { return "wallpaper.bmp"; }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) override {
    // Caught here in memory; nothing reaches the disk.
    Bmp = bmp;
    return path;
  }
  void RecordWallpaper(const std::string&) override {}
  void ApplyWallpaper() override {}
};

struct TNoFiles : IFileAccess {
  std::string CurrentDirectory() override { return "."; }
  std::string JoinPath(const std::string& directory, const std::string& name) override {
    return directory + "/" + name;
  }
  std::optional<std::string> ReadFileUpTo(const std::string&, uint64_t) override { return std::nullopt; }
  // Reading is allowed and finds nothing, but a write is a failure of the test wherever it comes
  // from.
  void ReplaceFile(const std::string&, const std::string&) override { ADD_FAILURE() << "the preview wrote a file"; }
};

struct TNoFetcher : ICalendarFetcher {
  TFetchResult Fetch(const TFetchRequest&) override {
    ADD_FAILURE() << "the preview fetched";
    return {};
  }
};

// The canvas's rows as a bottom-up BMP file holds them after its 54-byte header.
std::vector<uint8_t> BmpRows(IBitmapDevice& canvas) {
  const TRaster raster = canvas.Raster();
  std::vector<uint8_t> rows;
  // The last row goes first. A whole stride is copied for each row, so any padding is compared
  // too.
  for (int y = raster.Height - 1; y >= 0; --y)
    rows.insert(rows.end(), raster.PixelAt(0, y), raster.PixelAt(0, y) + raster.Stride);
  return rows;
}

// Set changes only what the case is about; the defaults, colour and picture are in place before it
// runs.
struct TCanvasCase {
  const char* What;
  std::function<void(TCalendarStyle&)> Set;
};

// Each case moves what a preview made another way would get wrong: the calendar's
// anchor, its orientation, the picture's place and the week numbers.
const std::vector<TCanvasCase> kCases = {
    {"bottom right, vertical, stretched",
     [](TCalendarStyle& s) {
       s.CalendarPosition = pcBottomRight;
       s.Orientation = orVertical;
       s.PictureArrangement = paStretch;
     }},
    {"top left, horizontal, centred picture at the right",
     [](TCalendarStyle& s) {
       s.CalendarPosition = pcTopLeft;
       s.Orientation = orHorizontal;
       s.PictureArrangement = paCentre;
       s.PicturePosition = pcRight;
     }},
    {"centre, week numbers, tiled",
     [](TCalendarStyle& s) {
       s.CalendarPosition = pcCentre;
       s.ShowWeekNumbers = true;
       s.PictureArrangement = paTile;
     }},
    {"left, week numbers, horizontal, centred at the bottom",
     [](TCalendarStyle& s) {
       s.CalendarPosition = pcLeft;
       s.Orientation = orHorizontal;
       s.ShowWeekNumbers = true;
       s.PictureArrangement = paCentre;
       s.PicturePosition = pcBottom;
     }},
};

TEST(PreviewCanvas, IsPixelForPixelTheFileTheInstallWrites) {
  TGraphics graphics;
  TNames names;
  TLoader loader;
  TNoFiles files;
  TNoFetcher fetcher;
  // The entries left empty are not needed here, since the request names no calendar source.
  TCalendarServices calendars{files, fetcher, [] { return std::string("."); }, {}, {}, nullptr, {}};
  // One composer serves all the cases, as in a running program, so anything it keeps from the case
  // before must not show in the next. The picture's arrangement changes from each case to the
  // next.
  TPreviewComposer composer(graphics, names, calendars);
  const std::shared_ptr<IPicture> picture = loader.LoadPicture(FixturePath("opaque-6x4.png"));
  const TDate today{2027, 1, 14};

  for (const TCanvasCase& c : kCases) {
    SCOPED_TRACE(c.What);
    TCalendarStyle style = DefaultCalendarStyle();
    style.DesktopColor = RGBColor(30, 60, 90);
    // A bare pointer: the shared picture above keeps the object alive, and the request carries its
    // own share.
    style.Picture = picture.get();
    c.Set(style);

    TKeptFileDesktop desktop;
    TInstallContext context{graphics, desktop, names};
    RunInstallCommand(style, WeekStartCode(wsMonday), today, context);
    // Makes sure there are pixels after the header, since the subtraction below would wrap round
    // on a shorter file.
    ASSERT_GT(desktop.Bmp.size(), 54u);

    // The screen, work area, date and week start must be those the install used, or the two would
    // rightly differ.
    TPreviewRequest request{style, picture, {desktop.Screen, desktop.Work, today, WeekStartCode(wsMonday)}, {}};
    std::unique_ptr<IBitmapDevice> canvas = composer.Compose(request);
    const std::vector<uint8_t> rows = BmpRows(*canvas);
    // Sizes first: memcmp reads as many bytes as rows has, from both sides.
    ASSERT_EQ(rows.size(), desktop.Bmp.size() - 54);
    EXPECT_TRUE(std::memcmp(rows.data(), desktop.Bmp.data() + 54, rows.size()) == 0);
  }
}

}  // namespace
}  // namespace zorvel
