#include "platform/win32/graphics/Win32GraphicsPlatform.h"

#include "base/Error.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/graphics/Win32BitmapDevice.h"
#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/graphics/Win32Font.h"

namespace zorvel {
namespace {

// A device context on the screen driver itself, deleted with this object.
class TDisplayDC {
 public:
  TDisplayDC() : dc_(CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
    if (dc_ == nullptr) throw TError("Canvas does not allow drawing");
  }
  ~TDisplayDC() { DeleteDC(dc_); }
  TDisplayDC(const TDisplayDC&) = delete;
  TDisplayDC& operator=(const TDisplayDC&) = delete;

  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

std::unique_ptr<IBitmapDevice> Win32GraphicsPlatform::CreateBitmap(int width, int height) {
  return std::make_unique<Win32BitmapDevice>(width, height);
}

TSize Win32GraphicsPlatform::DisplayTextExtent(const TFont& font, const std::string& text) {
  // Declared first, so the font is deselected and deleted before the device context goes.
  TDisplayDC display;
  TGdiFont gdiFont(font);
  TGdiSelection selection(display.Handle(), gdiFont.Handle());
  SIZE size{};
  GetTextExtentPoint32A(display.Handle(), text.data(), static_cast<int>(text.size()), &size);
  return TSize{size.cx, size.cy};
}

TColor Win32GraphicsPlatform::ResolveColor(TColor color) { return ResolveSystemColor(color); }

}  // namespace zorvel
