#include "platform/linux/desktop/QtDesktopServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <filesystem>
#include <future>
#include <system_error>

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/linux/desktop/GSettingsBackground.h"
#include "platform/linux/desktop/MonitorLayout.h"
#include "platform/linux/desktop/MonitorWorkArea.h"
#include "platform/linux/desktop/PcmanfmWallpaper.h"
#include "platform/linux/desktop/PlasmaWallpaper.h"
#include "platform/linux/desktop/PlasmaWorkArea.h"
#include "platform/linux/desktop/QtWallpaperFile.h"
#include "platform/linux/desktop/SwayWallpaper.h"
#include "platform/linux/desktop/X11DesktopWindow.h"
#include "platform/linux/desktop/X11RootWindow.h"
#include "platform/linux/desktop/XfceBackdrop.h"
#include "platform/linux/graphics/QtColors.h"

namespace zorvel {

namespace {

// The colour of a desktop that keeps none we can read.
constexpr TColor kDefaultDesktopColor = RGBColor(70, 136, 136);

std::unique_ptr<IWallpaperBackend> MakeBackend(TDesktopKind kind);

// A session that names no desktop may still run one that covers the root window with a
// background of its own (a desktop started without XDG_CURRENT_DESKTOP, or one we do not
// know by that name): its window tells which, and the root window's pixmap would never
// show.
std::unique_ptr<IWallpaperBackend> MakeBareX11Backend() {
  const std::optional<TDesktopWindow> window = FindDesktopWindow();
  if (!window) return MakeX11RootWindow();
  if (const auto kind = DesktopKindOfWindow(*window)) return MakeBackend(*kind);
  return MakeUnknownDesktop(*window);
}

std::unique_ptr<IWallpaperBackend> MakeBackend(TDesktopKind kind) {
  switch (kind) {
    case TDesktopKind::Gnome:
      return MakeGSettingsBackground(GnomeBackgroundSchema());
    case TDesktopKind::Cinnamon:
      return MakeGSettingsBackground(CinnamonBackgroundSchema());
    case TDesktopKind::Mate:
      return MakeGSettingsBackground(MateBackgroundSchema());
    case TDesktopKind::Plasma:
      return MakePlasmaWallpaper();
    case TDesktopKind::Xfce:
      return MakeXfceBackdrop();
    case TDesktopKind::Lxde:
      return MakeLxdeWallpaper();
    case TDesktopKind::Lxqt:
      return MakeLxqtWallpaper();
    case TDesktopKind::Sway:
      return MakeSwayWallpaper();
    case TDesktopKind::BareX11:
      return MakeBareX11Backend();
    case TDesktopKind::Unsupported:
      break;
  }
  return nullptr;
}

}  // namespace

QtDesktopServices::QtDesktopServices() : QtDesktopServices(DetectDesktopSession()) {}

QtDesktopServices::QtDesktopServices(const TDesktopSession& session)
    : session_(session), kind_(ChooseDesktopKind(session)), backend_(MakeBackend(kind_)) {}

QtDesktopServices::~QtDesktopServices() = default;

IWallpaperBackend& QtDesktopServices::Backend() {
  if (!backend_) throw TError(NoDesktopMessage(session_));
  return *backend_;
}

TSize QtDesktopServices::ScreenSize() {
  // Measured once per install, so the calendar's canvas and the other monitors'
  // backgrounds fit one arrangement of monitors.
  layout_.Monitors = SystemMonitors();
  // X11 marks its primary monitor itself (RandR); under Wayland Qt's primary screen is
  // only its first output, and the desktop may know better.
  if (backend_ && QGuiApplication::platformName() != QLatin1String("xcb")) {
    if (const std::optional<TMonitorPlace> primary = backend_->PrimaryMonitor())
      layout_.Monitors = WithPrimary(std::move(layout_.Monitors), *primary);
  }
  layout_.Backgrounds.clear();
  const TMonitor& primary = layout_.Monitors.front();
  return {primary.Width, primary.Height};
}

std::optional<TRect> QtDesktopServices::WorkArea() {
  if (layout_.Monitors.empty()) ScreenSize();
  const TMonitor& primary = layout_.Monitors.front();
  // Plasma's own layout first: plasmashell may run without a window manager to publish it.
  if (kind_ == TDesktopKind::Plasma)
    if (std::optional<TRect> area = PlasmaWorkArea(primary)) return area;
  return WorkAreaOf(primary);
}

std::vector<TSize> QtDesktopServices::OtherMonitorSizes() {
  if (layout_.Monitors.empty()) ScreenSize();
  std::vector<TSize> sizes;
  for (size_t i = 1; i < layout_.Monitors.size(); ++i)
    sizes.push_back({layout_.Monitors[i].Width, layout_.Monitors[i].Height});
  return sizes;
}

void QtDesktopServices::SetOtherMonitorBackgrounds(const std::vector<TRaster>& backgrounds) {
  layout_.Backgrounds.clear();
  for (const TRaster& raster : backgrounds)
    layout_.Backgrounds.push_back(
        QImage(raster.Bits, raster.Width, raster.Height, raster.Stride, QImage::Format_BGR888).copy());
}

TColor QtDesktopServices::GetDesktopColor() {
  if (!backend_) return kDefaultDesktopColor;
  // Read at start like GetSysColor, which cannot fail: a desktop that does not answer
  // leaves the usual colour.
  try {
    return backend_->GetColor().value_or(kDefaultDesktopColor);
  } catch (const TError&) {
    return kDefaultDesktopColor;
  }
}

void QtDesktopServices::SetDesktopColor(TColor color) {
  // The install's first step: a desktop program may have started, or ended, since the
  // program did.
  if (kind_ == TDesktopKind::BareX11) backend_ = MakeBackend(kind_);
  layout_.Fill = ToQColor(color);
  // Like SetSysColors, whose failure goes unnoticed: the install goes on to write the
  // file, and the wallpaper step reports a desktop that does not answer.
  if (!backend_) return;
  try {
    backend_->SetColor(color);
  } catch (const TError&) {
  }
}

std::string QtDesktopServices::WallpaperPath() { return WallpaperFolder() + "/MonPapierPeint.bmp"; }

std::string QtDesktopServices::WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) {
  return WriteWallpaper(path, ContentOfBytes(bmp));
}

std::string QtDesktopServices::WriteWallpaperBmp(const std::string& path, const TRaster& canvas) {
  if (!backend_ || backend_->NeedsFreshFileName()) return WriteWallpaper(path, BmpFileContent(canvas));
  // A desktop that shows the canvas itself readies its copy while the file is written on
  // another thread, each about as long as the other; nothing shows before the file is in
  // place, and nothing at all when it fails. Of this object the writing thread changes
  // only requestedPath_, which nothing reads before the file is written.
  std::future<std::string> file;
  try {
    file = std::async(std::launch::async, [&] { return WriteWallpaper(path, BmpFileContent(canvas)); });
  } catch (const std::system_error&) {
    // No thread to be had: the file alone now, the desktop's copy made in full when applied.
    return WriteWallpaper(path, BmpFileContent(canvas));
  }
  bool prepared = false;
  try {
    backend_->SetMonitors(layout_);
    prepared = backend_->PreparePixels(canvas);
  } catch (const std::exception&) {
    // Left to ApplyWallpaperOf, which tries again in full and reports what fails.
  }
  try {
    return file.get();
  } catch (...) {
    if (prepared) backend_->DiscardPrepared();
    throw;
  }
}

std::string QtDesktopServices::WriteWallpaper(const std::string& path, const TFileContent& content) {
  requestedPath_ = path;
  RemoveStaleTemporaries(std::filesystem::path(path).parent_path().string());
  const std::string written = backend_ && backend_->NeedsFreshFileName() ? FreshWallpaperName(path) : path;
  WriteFileReplacing(written, content);
  return written;
}

void QtDesktopServices::RecordWallpaper(const std::string& path) {
  Backend().SetMonitors(layout_);
  Backend().Record(path);
  // Only now does the desktop no longer name the earlier files.
  if (backend_->NeedsFreshFileName() && !requestedPath_.empty()) RemoveOlderWallpapers(requestedPath_, path);
}

void QtDesktopServices::ApplyWallpaper() { Backend().Apply(); }

void QtDesktopServices::ApplyWallpaperOf(const TRaster& canvas) { Backend().ApplyPixels(canvas); }

}  // namespace zorvel
