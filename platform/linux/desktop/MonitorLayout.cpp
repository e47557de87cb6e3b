/*
 * Lists the monitors in device pixels and turns a wallpaper into files for several of them.
 * SystemMonitors puts the primary monitor first, and the code that composes and writes pictures
 * relies on that order: index 0 takes the main picture, and index i takes Backgrounds[i - 1]. The
 * pictures end up as BMP files beside the given wallpaper, either one spanned over the virtual
 * screen or one for each background.
 */
#include "platform/linux/desktop/MonitorLayout.h"

// Qt first: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
// clang-format off
#include "platform/linux/desktop/X11Display.h"
// clang-format on

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/linux/desktop/QtWallpaperFile.h"

namespace zorvel {

namespace {

// Qt's screens keep logical geometry; at a whole-number ratio (all Qt offers on Wayland
// here) the product is exact.
std::vector<TMonitor> QtScreens() {
  std::vector<TMonitor> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    const double r = screen->devicePixelRatio();
    monitors.push_back({screen->name().toStdString(), static_cast<int>(std::lround(g.x() * r)),
                        static_cast<int>(std::lround(g.y() * r)), static_cast<int>(std::lround(g.width() * r)),
                        static_cast<int>(std::lround(g.height() * r)), screen == primary});
  }
  return monitors;
}

}  // namespace

std::vector<TMonitor> PrimaryFirst(std::vector<TMonitor> monitors) {
  const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const TMonitor& m) { return m.Primary; });
  // Rotating rather than swapping keeps the others in their listed order: A, B, C with C primary
  // becomes C, A, B.
  if (primary != monitors.end()) std::rotate(monitors.begin(), primary, primary + 1);
  return monitors;
}

std::vector<TMonitor> SystemMonitors() {
  std::vector<TMonitor> monitors;
  // On X11 RandR tells the device pixels themselves: Qt's logical geometry times the
  // ratio may be one pixel off at 150 %.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // No display, or an empty list from it, leaves `monitors` empty, so Qt's screens are asked
    // next.
    if (TDisplayPtr display = OpenDisplayIfAny()) monitors = Monitors(display.get());
  }
  if (monitors.empty()) monitors = QtScreens();
  if (monitors.empty()) throw TError("No screen found to measure");
  return PrimaryFirst(std::move(monitors));
}

QImage ComposeSpanned(const QImage& primary, const TMonitorLayout& layout, QSize minimum) {
  int width = minimum.width(), height = minimum.height();
  for (const TMonitor& m : layout.Monitors) {
    // The far edges count, not the sum of widths: 1920 pixels at X = 0 and 2560 at X = 1920 give
    // 4480, while two mirrored monitors at X = 0 give only the wider one.
    width = std::max(width, m.X + m.Width);
    height = std::max(height, m.Y + m.Height);
  }
  QImage spanned(width, height, QImage::Format_RGB888);
  // A new QImage holds uninitialised pixels, so gaps between monitors of unequal size need this
  // fill.
  spanned.fill(layout.Fill);
  QPainter painter(&spanned);
  for (size_t i = 0; i < layout.Monitors.size(); ++i) {
    const TMonitor& m = layout.Monitors[i];
    // With fewer backgrounds than other monitors, the null image stands in and that monitor keeps
    // the fill colour.
    const QImage& picture =
        i == 0 ? primary : (i - 1 < layout.Backgrounds.size() ? layout.Backgrounds[i - 1] : QImage());
    if (!picture.isNull()) painter.drawImage(QPoint(m.X, m.Y), picture);
  }
  return spanned;
}

namespace {

// Written under a fresh name beside `beside`, the earlier ones removed.
std::string WriteBeside(const std::string& beside, const std::string& name, const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_BGR888);
  // The raster only points into `pixels`, which must therefore live until the file content is
  // built.
  const TRaster raster{pixels.bits(), pixels.width(), pixels.height(), static_cast<int>(pixels.bytesPerLine())};
  const std::string base = QFileInfo(QString::fromStdString(beside)).absolutePath().toStdString() + "/" + name;
  const std::string written = FreshWallpaperName(base);
  // Written before the older ones are removed: if this throws, the earlier files are still there.
  WriteFileReplacing(written, BmpFileContent(raster));
  RemoveOlderWallpapers(base, written);
  return written;
}

}  // namespace

std::string WriteSpannedWallpaper(const std::string& path, const TMonitorLayout& layout) {
  const QImage primary(QString::fromStdString(path));
  if (primary.isNull()) throw TError("Cannot read the wallpaper file \"" + path + "\"");
  return WriteBeside(path, "MonPapierPeintEcrans.bmp",
                     ComposeSpanned(primary.convertToFormat(QImage::Format_RGB888), layout));
}

std::vector<std::string> WriteMonitorBackgrounds(const std::string& path, const TMonitorLayout& layout) {
  std::vector<std::string> paths;
  // Numbering starts at 2 because Backgrounds[0] belongs to the second monitor.
  for (size_t i = 0; i < layout.Backgrounds.size(); ++i)
    paths.push_back(WriteBeside(path, "MonPapierPeintEcran" + std::to_string(i + 2) + ".bmp", layout.Backgrounds[i]));
  return paths;
}

}  // namespace zorvel
