/*
 * Runs InstallWallpaper against a fake desktop that records its calls and can be made to fail at a
 * named step, checking the order of the steps, the path handed on and the bytes written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Error.h"
#include "desktop/WallpaperInstall.h"
#include "tests/desktop/FakeDesktop.h"

namespace zorvel {
namespace {

struct TStepCase {
  const char* FailAt;
  // The step that fails is still expected here, as the last entry.
  std::vector<std::string> Calls;
};

TEST(InstallWallpaper, SavesRecordsAppliesInOrderAndStopsAtTheFirstFailure) {
  const std::vector<TStepCase> cases = {
      {"", {"WriteWallpaperFile", "RecordWallpaper", "ApplyWallpaper"}},
      // A file that cannot be written leaves the registry and the desktop alone.
      {"WriteWallpaperFile", {"WriteWallpaperFile"}},
      // A record that fails must not apply: the desktop would load the old record.
      {"RecordWallpaper", {"WriteWallpaperFile", "RecordWallpaper"}},
      {"ApplyWallpaper", {"WriteWallpaperFile", "RecordWallpaper", "ApplyWallpaper"}},
  };
  // Two pixels of 3 bytes fill 6 bytes, padded to a stride of 8 because BMP rows end on a multiple
  // of four.
  std::vector<uint8_t> pixels(8, 0);
  const TRaster raster{pixels.data(), 2, 1, 8};
  for (const TStepCase& c : cases) {
    SCOPED_TRACE(c.FailAt);
    // A new fake for each case keeps earlier calls out of the comparison.
    TFakeDesktop desktop;
    desktop.FailAt = c.FailAt;
    if (*c.FailAt) {
      EXPECT_THROW(InstallWallpaper(desktop, raster, "C:\\W\\MonPapierPeint.bmp"), TError);
    } else {
      EXPECT_EQ(InstallWallpaper(desktop, raster, "C:\\W\\MonPapierPeint.bmp"), "C:\\W\\MonPapierPeint.bmp");
    }
    EXPECT_EQ(desktop.Calls, c.Calls);
  }
}

TEST(InstallWallpaper, RecordsThePathActuallyWrittenAndPassesTheCanvasAsBmp) {
  TFakeDesktop desktop;
  // Differs from the path asked for below, so recording or returning the wrong one shows.
  desktop.WrittenPath = "/home/u/.local/share/zorvel/MonPapierPeint-2.bmp";
  std::vector<uint8_t> pixels(12, 0x7F);
  const TRaster raster{pixels.data(), 3, 1, 12};

  EXPECT_EQ(InstallWallpaper(desktop, raster, "/asked/MonPapierPeint.bmp"), desktop.WrittenPath);
  EXPECT_EQ(desktop.AskedPath, "/asked/MonPapierPeint.bmp");
  EXPECT_EQ(desktop.RecordedPath, desktop.WrittenPath);
  // A 14-byte file header and a 40-byte info header, then one row: 3 * 3 = 9 bytes padded to 12.
  ASSERT_EQ(desktop.WrittenBytes.size(), 54u + 12u);
  EXPECT_EQ(desktop.WrittenBytes[0], 'B');
  EXPECT_EQ(desktop.WrittenBytes[54], 0x7F);
}

}  // namespace
}  // namespace zorvel
