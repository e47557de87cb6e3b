#include "tests/fuzz/FakeInstall.h"

#include "app/InstallCommand.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {

namespace {

// A small screen keeps each run quick. Its own name: the form fakes already hold a
// TFakeDesktop of another size in this program.
class TSmallDesktop : public IDesktopServices {
 public:
  TSize ScreenSize() override { return {64, 48}; }
  TColor GetDesktopColor() override { return color_; }
  void SetDesktopColor(TColor color) override { color_ = color; }
  std::string WallpaperPath() override { return "wallpaper.bmp"; }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>&) override { return path; }
  void RecordWallpaper(const std::string&) override {}
  void ApplyWallpaper() override {}

 private:
  TColor color_ = RGBColor(58, 110, 165);
};

}  // namespace

TInstallRunner FakeInstallRunner() {
  return [](const TCalendarStyle& style, int weekStartCode, const TDate& today, const TCalendarChoice&) {
    fakes::FakeGraphicsPlatform graphics;
    fakes::FakeLocaleNames names;
    TSmallDesktop desktop;
    TInstallContext context{graphics, desktop, names};
    RunInstallCommand(style, weekStartCode, today, context);
    return TSourceStates{};
  };
}

}  // namespace zorvel
