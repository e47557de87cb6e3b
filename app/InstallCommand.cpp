#include "app/InstallCommand.h"

#include <memory>
#include <vector>

#include "desktop/Background.h"
#include "desktop/WallpaperInstall.h"
#include "render/CalendarPainter.h"
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/TextMetrics.h"

namespace zorvel {

std::string RunInstallCommand(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                              TInstallContext& context) {
  // First, so the desktop has the chosen colour even when a later step fails.
  context.Desktop.SetDesktopColor(style.DesktopColor);
  const std::string wallpaperPath = context.Desktop.WallpaperPath();
  const TMonthModel model = BuildMonthModel(today, weekStartCode, style.WeeksPerLine);

  const TSize screen = context.Desktop.ScreenSize();
  std::unique_ptr<IBitmapDevice> bitmap = ComposeBackground(style, context.Graphics, screen);
  TCanvas canvas(*bitmap, context.Graphics);
  const TTextMeasures measures = MeasureCalendarTexts(canvas, context.Graphics, context.Names, style, model);
  const TRaster size = bitmap->Raster();
  const TCalendarLayout layout = LayoutCalendar(style, measures, model.LineCount, size.Width, size.Height);
  PaintCalendar(canvas, style, model, layout, context.Names);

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
