/*
 * Turns a style, a scene and the calendar marks into one finished bitmap. The steps form a chain:
 * the month model sets what text is measured, the measures and line count set the layout, and
 * painting follows that layout over the background already in the bitmap. The agenda comes last
 * because it is placed from the calendar's layout.
 */
#include "app/WallpaperComposition.h"

#include <algorithm>

#include "desktop/Background.h"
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
  // Cut to the canvas: on one 1920 wide, a right edge of 2000 becomes 1920. An area starting at
  // 1920 ends up with no width, so the whole canvas is used.
  const TRect area{std::max(workArea->Left, 0), std::max(workArea->Top, 0), std::min(workArea->Right, canvas.Width),
                   std::min(workArea->Bottom, canvas.Height)};
  return area.Left < area.Right && area.Top < area.Bottom ? area : whole;
}

// The width callback holds references to the style and graphics, so it is good only during this
// call.
std::vector<TAgendaLine> AgendaLayout(const TCalendarStyle& style, const TCalendarLayout& layout, const TRect& area,
                                      const TAgendaTexts& agenda, const TTextMeasures& measures,
                                      IGraphicsPlatform& graphics) {
  const TTextWidth width = [&](const std::string& text) { return MeasureTextWidth(graphics, &style.DateFont, text); };
  return LayoutAgenda(style, layout, area, agenda.Lines, measures.DateHeight, width, agenda.Ellipsis);
}

}  // namespace

std::unique_ptr<IBitmapDevice> ComposeWallpaper(const TCalendarStyle& style, const TWallpaperScene& scene,
                                                const TCalendarMarks& marks, IGraphicsPlatform& graphics,
                                                ILocaleNames& names, const TBackgroundMaker& background) {
  TMonthModel model = BuildMonthModel(scene.Today, scene.WeekStartCode, style.WeeksPerLine);
  model.Marks = marks.Days;
  model.EventDays = marks.EventDays;

  // An empty std::function tests false, so the default argument leads to ComposeBackground.
  std::unique_ptr<IBitmapDevice> bitmap =
      background ? background(style, graphics, scene.Screen) : ComposeBackground(style, graphics, scene.Screen);
  TCanvas canvas(*bitmap, graphics);
  const TTextMeasures measures = MeasureCalendarTexts(canvas, graphics, names, style, model);
  // Bounded by the bitmap's real size, not scene.Screen, which a background maker might not match.
  const TRect area = CalendarArea(scene.WorkArea, bitmap->Raster());
  const TCalendarLayout layout = LayoutCalendar(style, measures, model.LineCount, area);
  PaintCalendar(canvas, style, model, layout, names);
  if (style.Agenda.Shown)
    PaintAgenda(canvas, style, AgendaLayout(style, layout, area, marks.Agenda, measures, graphics));
  return bitmap;
}

}  // namespace zorvel
