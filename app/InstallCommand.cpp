#include "app/InstallCommand.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "desktop/Background.h"
#include "desktop/WallpaperInstall.h"
#include "render/CalendarPainter.h"
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/TextMetrics.h"

namespace zorvel {
namespace {

// Where the calendar is laid out: the work area within the canvas, or the whole canvas
// when the desktop publishes none or one that leaves nothing of it.
TRect CalendarArea(const std::optional<TRect>& workArea, const TRaster& canvas) {
  const TRect whole{0, 0, canvas.Width, canvas.Height};
  if (!workArea) return whole;
  const TRect area{std::max(workArea->Left, 0), std::max(workArea->Top, 0), std::min(workArea->Right, canvas.Width),
                   std::min(workArea->Bottom, canvas.Height)};
  return area.Left < area.Right && area.Top < area.Bottom ? area : whole;
}

std::vector<TAgendaLine> AgendaLayout(const TCalendarStyle& style, const TCalendarLayout& layout, const TRect& area,
                                      const TAgendaTexts& agenda, const TTextMeasures& measures,
                                      TInstallContext& context) {
  const TTextWidth width = [&](const std::string& text) {
    return MeasureTextWidth(context.Graphics, &style.DateFont, text);
  };
  return LayoutAgenda(style, layout, area, agenda.Lines, measures.DateHeight, width, agenda.Ellipsis);
}

}  // namespace

std::string RunInstallCommand(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                              TInstallContext& context, const TCalendarMarks& marks) {
  // First, so the desktop has the chosen colour even when a later step fails.
  context.Desktop.SetDesktopColor(style.DesktopColor);
  const std::string wallpaperPath = context.Desktop.WallpaperPath();
  TMonthModel model = BuildMonthModel(today, weekStartCode, style.WeeksPerLine);
  model.Marks = marks.Days;
  model.EventDays = marks.EventDays;

  const TSize screen = context.Desktop.ScreenSize();
  std::unique_ptr<IBitmapDevice> bitmap = ComposeBackground(style, context.Graphics, screen);
  TCanvas canvas(*bitmap, context.Graphics);
  const TTextMeasures measures = MeasureCalendarTexts(canvas, context.Graphics, context.Names, style, model);
  const TRaster size = bitmap->Raster();
  const TRect area = CalendarArea(context.Desktop.WorkArea(), size);
  const TCalendarLayout layout = LayoutCalendar(style, measures, model.LineCount, area);
  PaintCalendar(canvas, style, model, layout, context.Names);
  if (style.Agenda.Shown)
    PaintAgenda(canvas, style, AgendaLayout(style, layout, area, marks.Agenda, measures, context));

  std::vector<std::unique_ptr<IBitmapDevice>> others;
  std::vector<TRaster> otherRasters;
  for (const TSize& monitor : context.Desktop.OtherMonitorSizes()) {
    others.push_back(ComposeBackground(style, context.Graphics, monitor));
    otherRasters.push_back(others.back()->Raster());
  }
  if (!otherRasters.empty()) context.Desktop.SetOtherMonitorBackgrounds(otherRasters);

  // Asked for again after painting: the platform may have text drawing to flush first.
  return InstallWallpaper(context.Desktop, bitmap->Raster(), wallpaperPath);
}

}  // namespace zorvel
