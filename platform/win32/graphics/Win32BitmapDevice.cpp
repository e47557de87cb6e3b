#include "platform/win32/graphics/Win32BitmapDevice.h"

#include "base/Error.h"
#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/graphics/Win32DibInfo.h"

namespace zorvel {
namespace {

constexpr UINT kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// The font's colour never counts: only the key fields that reach the LOGFONT.
TFont FontKey(const TFont& font) {
  TFont key = font;
  key.Color = clBlack;
  return key;
}

}  // namespace

Win32BitmapDevice::Win32BitmapDevice(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw TError("Invalid bitmap size");
  dc_ = CreateCompatibleDC(nullptr);
  if (dc_ == nullptr) throw TError("Out of system resources");
  const BITMAPINFO info = TopDownDibInfo(width, height);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) {
    DeleteDC(dc_);
    throw TError("Out of system resources");
  }
  bits_ = static_cast<uint8_t*>(bits);
  originalBitmap_ = SelectObject(dc_, bitmap_);
}

Win32BitmapDevice::~Win32BitmapDevice() {
  if (font_) SelectObject(dc_, originalFont_);
  font_.reset();
  SelectObject(dc_, originalBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

TRaster Win32BitmapDevice::Raster() {
  // GDI may still hold text output in its batch; our code must see it.
  GdiFlush();
  return TRaster{bits_, width_, height_, RasterStride(width_)};
}

void Win32BitmapDevice::SelectFont(const TFont& font) {
  TFont key = FontKey(font);
  if (fontKey_ == key) return;
  auto next = std::make_unique<TGdiFont>(font);
  HGDIOBJ previous = SelectObject(dc_, next->Handle());
  if (!font_) originalFont_ = previous;
  font_ = std::move(next);  // the old font is no longer selected, so it may go
  fontKey_ = std::move(key);
}

TSize Win32BitmapDevice::TextExtent(const TFont& font, const std::string& text) {
  SelectFont(font);
  SIZE size{};
  GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return TSize{size.cx, size.cy};
}

void Win32BitmapDevice::DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) {
  SelectFont(font);
  SetTextColor(dc_, ColorRefOf(color));
  SetBkMode(dc_, TRANSPARENT);
  RECT rect{cell.Left, cell.Top, cell.Right, cell.Bottom};
  ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &rect, kCellTextFormat);
  // Callers may hold a raster view from before this call.
  GdiFlush();
}

}  // namespace zorvel
