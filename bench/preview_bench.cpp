// The preview of a 3840 x 2160 wallpaper on a stretched 6000 x 4000 JPEG: its first
// render against the install's own composition of the same canvas, and a render after a
// colour of the calendar changed, when the placed photo is only copied (goal: 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/PreviewComposer.h"
#include "bench/BenchPhoto.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/system/QtFileAccess.h"
#include "platform/linux/system/QtLocaleNames.h"

namespace zorvel {
namespace {

constexpr TSize kScreen{3840, 2160};
// December 2007 has six week lines, the most work a month can give.
constexpr TDate kToday{2007, 12, 21};

struct TNoFetch : ICalendarFetcher {
  TFetchResult Fetch(const TFetchRequest&) override { return {}; }
};

// The photo is written once per run of the bench, in the temporary folder.
const std::string& PhotoPath() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "zorvel-preview-bench.jpg").string();
    WritePhotoJpeg(file);
    return file;
  }();
  return path;
}

struct TPreviewBench {
  QtGraphicsPlatform Graphics;
  QtLocaleNames Names;
  QtFileAccess Files;
  TNoFetch Fetcher;
  TCalendarServices Calendars{Files, Fetcher, [] { return std::string(); }, {}, {}, nullptr, {}};
  QtPictureLoader Loader;
  std::shared_ptr<IPicture> Photo = Loader.LoadPictureUnchecked(PhotoPath());
  TPreviewRequest Request;

  TPreviewBench() {
    Request.Style = DefaultCalendarStyle();
    Request.Style.Picture = Photo.get();
    Request.Style.PictureArrangement = paStretch;
    Request.Picture = Photo;
    Request.Scene = {kScreen, std::nullopt, kToday, WeekStartCode(Request.Style.WeekStart)};
  }
};

void InstallComposition(benchmark::State& state) {
  TPreviewBench bench;
  for (auto _ : state) {
    std::unique_ptr<IBitmapDevice> canvas =
        ComposeWallpaper(bench.Request.Style, bench.Request.Scene, {}, bench.Graphics, bench.Names);
    benchmark::DoNotOptimize(canvas->Raster().Bits);
  }
}

void PreviewFirstRender(benchmark::State& state) {
  TPreviewBench bench;
  for (auto _ : state) {
    TPreviewComposer composer(bench.Graphics, bench.Names, bench.Calendars);
    std::unique_ptr<IBitmapDevice> canvas = composer.Compose(bench.Request);
    benchmark::DoNotOptimize(canvas->Raster().Bits);
  }
}

void PreviewColourChange(benchmark::State& state) {
  TPreviewBench bench;
  TPreviewComposer composer(bench.Graphics, bench.Names, bench.Calendars);
  composer.Compose(bench.Request);
  int step = 0;
  for (auto _ : state) {
    bench.Request.Style.Elements[ekJour].BackColor = RGBColor(step % 256, 80, 160);
    ++step;
    std::unique_ptr<IBitmapDevice> canvas = composer.Compose(bench.Request);
    benchmark::DoNotOptimize(canvas->Raster().Bits);
  }
}

BENCHMARK(InstallComposition)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PreviewFirstRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PreviewColourChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvel
