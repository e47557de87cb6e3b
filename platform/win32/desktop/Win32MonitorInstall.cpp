#include "platform/win32/desktop/Win32MonitorInstall.h"

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/win32/desktop/Win32WallpaperFile.h"

namespace zorvel {

std::vector<TSize> TMonitorInstall::Begin(const CLSID& service) {
  Clear();
  service_ = TMonitorWallpaperService::Create(service);
  if (!service_) return {};
  plan_ = PlanMonitorWallpapers(service_->Monitors(), PrimaryMonitorArea());
  if (plan_.OtherSizes.empty()) {
    Clear();
    return {};
  }
  // Slot 0 is kept for the calendar, so two other monitors need three slots, and background k - 1
  // goes to slot k.
  files_.resize(plan_.OtherSizes.size() + 1);
  return plan_.OtherSizes;
}

void TMonitorInstall::WriteBackgrounds(const std::string& calendarPath, const std::vector<TRaster>& backgrounds) {
  if (!service_) return;
  try {
    if (backgrounds.size() != plan_.OtherSizes.size()) throw TError("The monitors changed during the install");
    for (size_t k = 1; k <= backgrounds.size(); ++k) {
      const TRaster& background = backgrounds[k - 1];
      if (TSize{background.Width, background.Height} != plan_.OtherSizes[k - 1])
        throw TError("The monitors changed during the install");
      // The returned path is kept because the fallback may have written somewhere else.
      files_[k] = WriteWallpaperFileOrFallback(MonitorWallpaperPath(calendarPath, k), BmpFileContent(background));
    }
  } catch (const TError&) {
    Clear();
  }
}

void TMonitorInstall::SetCalendarFile(const std::string& path) {
  if (service_) files_[0] = path;
}

std::string TMonitorInstall::Show() {
  std::string calendar;
  if (service_ && !files_[0].empty() && service_->Show(plan_.Monitors, files_)) calendar = files_[0];
  // Clear empties files_, so the calendar's path is copied out first.
  Clear();
  return calendar;
}

void TMonitorInstall::Clear() {
  service_.reset();
  plan_ = {};
  files_.clear();
}

}  // namespace zorvel
