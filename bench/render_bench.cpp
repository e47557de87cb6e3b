#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "render/CalendarPainter.h"
#include "render/CalendarStyle.h"
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/MonthModel.h"
#include "render/TextMetrics.h"

namespace zorvel {
namespace {

// A fixed date keeps runs comparable: December 2007 has six week lines, the most work.
constexpr TDate kToday{2007, 12, 21};

void FillWithDesktopColor(TCanvas& canvas, const TCalendarStyle& style) {
  canvas.BrushStyle = TBrushStyle::bsSolid;
  canvas.BrushColor = style.DesktopColor;
  TRaster raster = canvas.Raster();
  canvas.FillRect({0, 0, raster.Width, raster.Height});
}

// One calendar as the install command makes it, from the month model to the last cell.
void RenderCalendar(TCanvas& canvas, IGraphicsPlatform& platform, ILocaleNames& names, const TCalendarStyle& style) {
  TMonthModel model = BuildMonthModel(kToday, WeekStartCode(style.WeekStart), style.WeeksPerLine);
  TTextMeasures measures = MeasureCalendarTexts(canvas, platform, names, style, model);
  TRaster raster = canvas.Raster();
  TCalendarLayout layout = LayoutCalendar(style, measures, model.LineCount, raster.Width, raster.Height);
  PaintCalendar(canvas, style, model, layout, names);
}

void BM_RenderCalendar(benchmark::State& state) {
  QtGraphicsPlatform platform;
  QtLocaleNames names;
  TCalendarStyle style = DefaultCalendarStyle();
  auto bitmap = platform.CreateBitmap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    // Translucent fills blend with what is below: start every calendar on a fresh canvas.
    state.PauseTiming();
    TCanvas background(*bitmap, platform);
    FillWithDesktopColor(background, style);
    state.ResumeTiming();
    TCanvas canvas(*bitmap, platform);
    RenderCalendar(canvas, platform, names, style);
    benchmark::DoNotOptimize(canvas.Raster().Bits);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_RenderCalendar)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zorvel
