#include "platform/win32/desktop/Win32DesktopServices.h"

#include <shlobj.h>

#include "desktop/BmpFile.h"
#include "platform/win32/desktop/Win32ShellFolder.h"
#include "platform/win32/desktop/Win32WallpaperApply.h"
#include "platform/win32/desktop/Win32WallpaperFile.h"
#include "platform/win32/system/Win32Registry.h"

namespace zorvel {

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
  WriteUserRegistryString("Control Panel", "desktop", "WallPaper", path);
}

void Win32DesktopServices::ApplyWallpaper() { ApplyWallpaperThroughShell(desktopListView_); }

}  // namespace zorvel
