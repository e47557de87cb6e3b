#include "platform/win32/desktop/Win32MonitorWallpaper.h"

#include <shobjidl.h>

#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

std::wstring TakeTaskString(LPWSTR text) {
  std::wstring result = text != nullptr ? std::wstring(text) : std::wstring();
  CoTaskMemFree(text);
  return result;
}

}  // namespace

std::unique_ptr<TMonitorWallpaperService> TMonitorWallpaperService::Create(const CLSID& service) {
  TComPtr<IDesktopWallpaper> wallpaper;
  const HRESULT result = CoCreateInstance(service, nullptr, CLSCTX_ALL, IID_IDesktopWallpaper, wallpaper.ReceiveVoid());
  if (FAILED(result) || !wallpaper) return nullptr;
  return std::make_unique<TMonitorWallpaperService>(std::move(wallpaper));
}

TMonitorWallpaperService::TMonitorWallpaperService(TComPtr<IDesktopWallpaper> wallpaper)
    : wallpaper_(std::move(wallpaper)) {}

TMonitorWallpaperService::~TMonitorWallpaperService() = default;

std::vector<TMonitorArea> TMonitorWallpaperService::Monitors() {
  std::vector<TMonitorArea> monitors;
  UINT count = 0;
  if (FAILED(wallpaper_->GetMonitorDevicePathCount(&count))) return monitors;
  for (UINT i = 0; i < count; ++i) {
    LPWSTR id = nullptr;
    if (FAILED(wallpaper_->GetMonitorDevicePathAt(i, &id))) continue;
    const std::wstring wide = TakeTaskString(id);
    // The service also lists monitors that are switched off, and tells no place for them.
    RECT area{};
    if (wallpaper_->GetMonitorRECT(wide.c_str(), &area) != S_OK) area = RECT{};
    monitors.push_back({WideToUtf8(wide), {area.left, area.top, area.right, area.bottom}});
  }
  return monitors;
}

bool TMonitorWallpaperService::Show(const std::vector<TMonitorFile>& monitors, const std::vector<std::string>& files) {
  // One position serves every monitor; centred, a file of the monitor's size covers it
  // pixel for pixel, with nothing scaled.
  if (FAILED(wallpaper_->SetPosition(DWPOS_CENTER))) return false;
  for (const TMonitorFile& monitor : monitors) {
    if (monitor.File >= files.size()) return false;
    const std::wstring id = Utf8ToWide(monitor.MonitorId);
    const std::wstring file = SystemToWide(files[monitor.File]);
    if (FAILED(wallpaper_->SetWallpaper(id.c_str(), file.c_str()))) return false;
  }
  return true;
}

TRect PrimaryMonitorArea() {
  // The primary monitor is the one whose top-left corner is the virtual screen's origin.
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info)) return {};
  return {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
}

}  // namespace zorvel
