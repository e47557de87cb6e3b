#include "app/InstallCommand.h"

#include <memory>
#include <vector>

#include "desktop/Background.h"
#include "desktop/WallpaperInstall.h"

namespace zorvel {

std::string RunInstallCommand(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                              TInstallContext& context, const TCalendarMarks& marks) {
  // First, so the desktop has the chosen colour even when a later step fails.
  context.Desktop.SetDesktopColor(style.DesktopColor);
  const std::string wallpaperPath = context.Desktop.WallpaperPath();
  const TSize screen = context.Desktop.ScreenSize();
  const TWallpaperScene scene{screen, context.Desktop.WorkArea(), today, weekStartCode};
  std::unique_ptr<IBitmapDevice> bitmap = ComposeWallpaper(style, scene, marks, context.Graphics, context.Names);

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
