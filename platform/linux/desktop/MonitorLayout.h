#pragma once
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

namespace zorvel {

struct TMonitor {
  std::string Name;  // RandR's name: the output's ("HDMI-1") or one set by hand
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool Primary = false;
};

// The monitors in device pixels, primary first, and the backgrounds made for the others
// (Backgrounds[i] for Monitors[i + 1]).
struct TMonitorLayout {
  std::vector<TMonitor> Monitors;
  std::vector<QImage> Backgrounds;
  QColor Fill;  // the desktop colour, for parts of the virtual screen no monitor shows
};

// The system's monitors in device pixels, primary first: RandR's on X11, Qt's screens on
// other platforms. Never empty while there is a screen; throws TError when there is none.
std::vector<TMonitor> SystemMonitors();

// The primary one first; when none is marked, the first as listed.
std::vector<TMonitor> PrimaryFirst(std::vector<TMonitor> monitors);

// One picture of the whole virtual screen (from its origin to the far edges of the
// monitors, at least `minimum`): the primary's canvas on the primary monitor and every
// other monitor's own background on it.
QImage ComposeSpanned(const QImage& primary, const TMonitorLayout& layout, QSize minimum = {});

// The spanned picture of the wallpaper file `path`, written beside it under a fresh
// "MonPapierPeintEcrans-<milliseconds>.bmp" (the earlier ones removed), for desktops that
// lay one picture over all monitors. Returns its path; throws TError.
std::string WriteSpannedWallpaper(const std::string& path, const TMonitorLayout& layout);

// The other monitors' backgrounds as files beside `path`, under fresh names
// "MonPapierPeintEcran<n>-<milliseconds>.bmp" (n = 2, 3, …), for desktops that take one
// picture per monitor. Returns their paths in the layout's order; throws TError.
std::vector<std::string> WriteMonitorBackgrounds(const std::string& path, const TMonitorLayout& layout);

}  // namespace zorvel
