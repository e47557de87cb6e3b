#include "platform/win32/desktop/Win32DesktopServices.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "desktop/BmpFile.h"
#include "platform/win32/desktop/Win32ShellFolder.h"
#include "platform/win32/desktop/Win32WallpaperApply.h"
#include "platform/win32/desktop/Win32WallpaperFile.h"
#include "platform/win32/system/Win32Registry.h"

namespace zorvel {
namespace {

void WriteWallpaperValue(const std::string& path) {
  WriteUserRegistryString("Control Panel", "desktop", "WallPaper", path);
}

}  // namespace

Win32DesktopServices::Win32DesktopServices(HWND desktopListView) : desktopListView_(desktopListView) {}

TSize Win32DesktopServices::ScreenSize() { return TSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The primary monitor's work area (SPI_GETWORKAREA's), where the task bar and the
// application bars docked on it do not reach.
std::optional<TRect> Win32DesktopServices::WorkArea() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info)) return std::nullopt;
  const RECT& work = info.rcWork;
  const RECT& monitor = info.rcMonitor;
  return TRect{work.left - monitor.left, work.top - monitor.top, work.right - monitor.left, work.bottom - monitor.top};
}

std::vector<TSize> Win32DesktopServices::OtherMonitorSizes() { return monitors_.Begin(CLSID_DesktopWallpaper); }

void Win32DesktopServices::SetOtherMonitorBackgrounds(const std::vector<TRaster>& backgrounds) {
  monitors_.WriteBackgrounds(WallpaperPath(), backgrounds);
}

TColor Win32DesktopServices::GetDesktopColor() { return static_cast<TColor>(GetSysColor(COLOR_BACKGROUND)); }

void Win32DesktopServices::SetDesktopColor(TColor color) {
  const INT element = COLOR_BACKGROUND;
  const COLORREF value = static_cast<COLORREF>(color);
  SetSysColors(1, &element, &value);
}

std::string Win32DesktopServices::WallpaperPath() { return GetSpecialFolder(CSIDL_WINDOWS) + "\\MonPapierPeint.bmp"; }

std::string Win32DesktopServices::WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) {
  return WriteWallpaperFileOrFallback(path, ContentOfBytes(bmp));
}

std::string Win32DesktopServices::WriteWallpaperBmp(const std::string& path, const TRaster& canvas) {
  return WriteWallpaperFileOrFallback(path, BmpFileContent(canvas));
}

void Win32DesktopServices::RecordWallpaper(const std::string& path) {
  WriteWallpaperValue(path);
  monitors_.SetCalendarFile(path);
}

void Win32DesktopServices::ApplyWallpaper() {
  // The per-monitor service keeps the registry value for itself and may leave another path
  // in it; other programs read it as the calendar's file, so it is written again. Where
  // the service fails, one wallpaper for all still shows the calendar everywhere.
  const std::string calendar = monitors_.Show();
  if (!calendar.empty()) {
    WriteWallpaperValue(calendar);
    NotifyDesktopListView(desktopListView_);
    return;
  }
  ApplyWallpaperThroughShell(desktopListView_);
}

}  // namespace zorvel
