// The calendar part of a 3840 x 2160 install — month model, measures, layout, painting —
// with a 1,000-event subscription of weekly series over years in several time zones
// (the kept copy's text read from disk already: parsing, expansion, the event days and the
// agenda are counted), against the same calendar without it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
constexpr int kEvents = 1000;

const char* const kZones[] = {"America/New_York", "Europe/Berlin", "Asia/Tokyo", "Europe/Moscow", "Australia/Sydney"};

// Weekly series begun between 2015 and 2026 in five zones, a third ended by UNTIL, a sixth
// by COUNT, each with an EXDATE; every tenth a single event instead.
std::string Subscription() {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//RU\r\n";
  char line[256];
  for (int i = 0; i < kEvents; ++i) {
    const int year = 2015 + i % 12, month = 1 + i % 12, day = 1 + i % 28, hour = 7 + i % 14;
    const char* zone = kZones[i % 5];
    text +=
        "BEGIN:VEVENT\r\nUID:" + std::to_string(i) + "@bench\r\nSUMMARY:Событие номер " + std::to_string(i) + "\r\n";
    std::snprintf(line, sizeof line, "DTSTART;TZID=%s:%04d%02d%02dT%02d0000\r\nDTEND;TZID=%s:%04d%02d%02dT%02d3000\r\n",
                  zone, year, month, day, hour, zone, year, month, day, hour);
    text += line;
    if (i % 10 != 9) {
      text += i % 3 == 0   ? "RRULE:FREQ=WEEKLY;UNTIL=20280101T000000Z\r\n"
              : i % 6 == 1 ? "RRULE:FREQ=WEEKLY;COUNT=400\r\n"
                           : "RRULE:FREQ=WEEKLY\r\n";
      std::snprintf(line, sizeof line, "EXDATE;TZID=%s:%04d%02d%02dT%02d0000\r\n", zone, year + 1, month, day, hour);
      text += line;
    }
    text += "END:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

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
  const std::string kept = Subscription();
  for (auto _ : state) benchmark::DoNotOptimize(ReadIcsCalendar(kept).Events.size());
}

BENCHMARK(BM_ReadKeptCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CalendarPart(benchmark::State& state) {
  TBench bench;
  const std::string kept = Subscription();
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
