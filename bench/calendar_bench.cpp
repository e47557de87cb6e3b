// The calendar part of a 3840 x 2160 install — month model, measures, layout, painting —
// with a 1,000-event subscription of weekly series over years in several time zones
// (the kept copy's text read from disk already: parsing, expansion, the event days and the
// agenda are counted), against the same calendar without it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSubscription.h"
#include "calendars/Agenda.h"
#include "calendars/DayNumber.h"
#include "calendars/EventOccurrences.h"
#include "calendars/MonthMarks.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/system/LinuxLocalOffset.h"
#include "platform/linux/system/QtDateFormat.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "render/AgendaLayout.h"
#include "render/CalendarPainter.h"
#include "render/CalendarStyle.h"
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/MonthModel.h"
#include "render/TextMetrics.h"

namespace zorvel {
namespace {

constexpr TDate kToday{2027, 1, 21};
constexpr int kWidth = 3840, kHeight = 2160;

void Fill(TCanvas& canvas, const TCalendarStyle& style) {
  canvas.BrushStyle = TBrushStyle::bsSolid;
  canvas.BrushColor = style.DesktopColor;
  TRaster raster = canvas.Raster();
  canvas.FillRect({0, 0, raster.Width, raster.Height});
}

struct TBench {
  QtGraphicsPlatform Platform;
  QtLocaleNames Names;
  QtDateFormat Dates;
  TCalendarStyle Style = DefaultCalendarStyle();
  std::unique_ptr<IBitmapDevice> Bitmap = Platform.CreateBitmap(kWidth, kHeight);
  TBench() { Style.Agenda = {true, 10}; }

  // As the install does it, from the kept copy's text to the last agenda line.
  void CalendarPart(const std::string* kept) {
    const TCalendarChoice choice{false, {{TSourceRole::Events, "https://e.test/bench.ics"}}};
    TMonthModel model = BuildMonthModel(kToday, WeekStartCode(Style.WeekStart), Style.WeeksPerLine);
    std::vector<std::string> agenda;
    if (kept != nullptr) {
      const TIcsCalendar calendar = ReadIcsCalendar(*kept);
      const std::vector<const TIcsCalendar*> calendars{&calendar};
      model.Marks = MonthDayMarks(choice, calendars, kToday.Year, kToday.Month);
      model.EventDays = MonthEventDays(choice, calendars, kToday.Year, kToday.Month, LinuxLocalOffset);
      const long long now = DayNumberOf(kToday) * kSecondsInDay + 12 * 3600;
      agenda = AgendaTexts(UpcomingEvents(choice, calendars, now, Style.Agenda.Lines, LinuxLocalOffset), Dates, {});
    }
    TCanvas canvas(*Bitmap, Platform);
    const TTextMeasures measures = MeasureCalendarTexts(canvas, Platform, Names, Style, model);
    const TRect area{0, 0, kWidth, kHeight};
    const TCalendarLayout layout = LayoutCalendar(Style, measures, model.LineCount, area);
    PaintCalendar(canvas, Style, model, layout, Names);
    const TTextWidth width = [&](const std::string& text) { return MeasureTextWidth(Platform, &Style.DateFont, text); };
    PaintAgenda(canvas, Style, LayoutAgenda(Style, layout, area, agenda, measures.DateHeight, width, "…"));
  }
};

// The reading of the kept copy alone, for the share of the whole the parsing takes.
void BM_ReadKeptCopy(benchmark::State& state) {
  const std::string kept = BenchSubscription(kToday.Year);
  for (auto _ : state) benchmark::DoNotOptimize(ReadIcsCalendar(kept).Events.size());
}

BENCHMARK(BM_ReadKeptCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CalendarPart(benchmark::State& state) {
  TBench bench;
  const std::string kept = BenchSubscription(kToday.Year);
  const bool withSubscription = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    TCanvas background(*bench.Bitmap, bench.Platform);
    Fill(background, bench.Style);
    state.ResumeTiming();
    bench.CalendarPart(withSubscription ? &kept : nullptr);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_CalendarPart)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"subscription"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zorvel
