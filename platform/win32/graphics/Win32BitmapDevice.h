#pragma once
#include <memory>
#include <optional>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/graphics/Win32Font.h"
#include "render/BitmapDevice.h"

namespace zorvel {

// A 24-bit top-down DIB section selected into a memory device context compatible with
// the screen. GDI's text and our raster code write the same bytes.
class Win32BitmapDevice : public IBitmapDevice {
 public:
  Win32BitmapDevice(int width, int height);
  ~Win32BitmapDevice() override;
  Win32BitmapDevice(const Win32BitmapDevice&) = delete;
  Win32BitmapDevice& operator=(const Win32BitmapDevice&) = delete;

  TRaster Raster() override;
  TSize TextExtent(const TFont& font, const std::string& text) override;
  void DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) override;
  void* NativeHandle() override { return dc_; }

 private:
  void SelectFont(const TFont& font);

  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ originalBitmap_ = nullptr;
  uint8_t* bits_ = nullptr;
  // The last font drawn or measured with stays selected: a calendar uses three fonts
  // over dozens of cells, mostly one after another.
  std::optional<TFont> fontKey_;
  std::unique_ptr<TGdiFont> font_;
  HGDIOBJ originalFont_ = nullptr;
};

}  // namespace zorvel
