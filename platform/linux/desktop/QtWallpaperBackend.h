#pragma once
#include <optional>
#include <string>

#include "platform/linux/desktop/MonitorLayout.h"
#include "platform/linux/desktop/WaylandPrimary.h"
#include "render/Color.h"
#include "render/Raster.h"

namespace zorvel {

// One desktop's way of taking a wallpaper and a background colour. Every call may throw
// TError.
class IWallpaperBackend {
 public:
  virtual ~IWallpaperBackend() = default;
  // Desktops that keep the picture in a setting see no change when the setting is written
  // with the value it already has, and some cache the picture by its path: they only
  // show a rewritten file under a new name.
  virtual bool NeedsFreshFileName() const { return true; }
  // Every monitor of the next Record, with the other monitors' backgrounds; desktops
  // that keep no picture of their own per monitor show the recorded file alone.
  virtual void SetMonitors(const TMonitorLayout& /*layout*/) {}
  // The monitor this desktop counts as the primary one, for a windowing system that
  // names none (Wayland); nothing when it keeps none either.
  virtual std::optional<TMonitorPlace> PrimaryMonitor() { return std::nullopt; }
  virtual void Record(const std::string& path) = 0;
  virtual void Apply() {}
  // Apply, given the pixels of the recorded file: a backend that draws the picture
  // itself need not read the file back.
  virtual void ApplyPixels(const TRaster& /*pixels*/) { Apply(); }
  // Readies the screen's own copy of the pixels without showing it, so that it can be
  // made while the file is written; the next ApplyPixels of the same pixels shows it.
  // False when the backend has nothing to ready.
  virtual bool PreparePixels(const TRaster& /*pixels*/) { return false; }
  // Drops what PreparePixels readied: the file it was to go with failed.
  virtual void DiscardPrepared() {}
  virtual std::optional<TColor> GetColor() = 0;
  virtual void SetColor(TColor color) = 0;
};

}  // namespace zorvel
