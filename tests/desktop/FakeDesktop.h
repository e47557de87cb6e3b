#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "desktop/DesktopServices.h"

namespace zorvel {

// An in-memory desktop that logs every call in order and can be told to fail at one of
// them ("SetDesktopColor", "WallpaperPath", "WriteWallpaperFile", "RecordWallpaper",
// "ApplyWallpaper", "ScreenSize").
class TFakeDesktop : public IDesktopServices {
 public:
  TSize Screen{1024, 768};
  TColor Color = RGBColor(0, 0, 0);
  std::string Path = "C:\\WINDOWS\\MonPapierPeint.bmp";
  std::string WrittenPath;  // what WriteWallpaperFile reports; the asked path when empty
  std::string FailAt;

  std::vector<std::string> Calls;
  std::vector<uint8_t> WrittenBytes;
  std::string AskedPath;
  std::string RecordedPath;
  std::vector<TSize> Others;  // sizes of the monitors besides the primary one
  struct TBackground {
    TSize Size;
    TColor TopLeft, Middle;
  };
  std::vector<TBackground> OtherBackgrounds;

  TSize ScreenSize() override {
    Log("ScreenSize");
    return Screen;
  }
  std::optional<TRect> Work;  // the primary screen's work area; none published when empty
  std::optional<TRect> WorkArea() override { return Work; }
  std::vector<TSize> OtherMonitorSizes() override { return Others; }
  void SetOtherMonitorBackgrounds(const std::vector<TRaster>& backgrounds) override {
    for (const TRaster& r : backgrounds)
      OtherBackgrounds.push_back({{r.Width, r.Height}, PixelOf(r, 0, 0), PixelOf(r, r.Width / 2, r.Height / 2)});
  }
  TColor GetDesktopColor() override {
    Log("GetDesktopColor");
    return Color;
  }
  void SetDesktopColor(TColor color) override {
    Log("SetDesktopColor");
    Color = color;
  }
  std::string WallpaperPath() override {
    Log("WallpaperPath");
    return Path;
  }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) override {
    AskedPath = path;
    Log("WriteWallpaperFile");
    WrittenBytes = bmp;
    return WrittenPath.empty() ? path : WrittenPath;
  }
  void RecordWallpaper(const std::string& path) override {
    Log("RecordWallpaper");
    RecordedPath = path;
  }
  void ApplyWallpaper() override { Log("ApplyWallpaper"); }

 private:
  static TColor PixelOf(const TRaster& r, int x, int y) {
    const uint8_t* p = r.PixelAt(x, y);
    return RGBColor(p[2], p[1], p[0]);
  }
  void Log(const std::string& call) {
    Calls.push_back(call);
    if (call == FailAt) throw TError("failed: " + call);
  }
};

}  // namespace zorvel
