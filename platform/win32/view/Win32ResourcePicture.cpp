/*
 * Loads a bitmap from the program's resources and draws it scaled in one of three ways. The
 * constructor stores the handle and its size, and the destructor frees it. Each drawing method
 * hands its own step to WithPicture, which lends it a memory context holding the bitmap and does
 * nothing when none was loaded.
 */
#include "platform/win32/view/Win32ResourcePicture.h"

#include "platform/win32/graphics/Win32Font.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {

Win32ResourcePicture::Win32ResourcePicture(HINSTANCE instance, const std::string& name) {
  if (name.empty()) return;
  // A DIB section keeps the resource's own pixel format, alpha included, instead of converting it
  // to the display's.
  bitmap_ =
      static_cast<HBITMAP>(LoadImageW(instance, Utf8ToWide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (bitmap_ == nullptr) return;
  BITMAP info{};
  GetObjectW(bitmap_, sizeof(info), &info);
  width_ = info.bmWidth;
  height_ = info.bmHeight;
}

Win32ResourcePicture::~Win32ResourcePicture() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

template <class Draw>
void Win32ResourcePicture::WithPicture(Draw draw) const {
  if (bitmap_ == nullptr) return;
  HDC source = CreateCompatibleDC(nullptr);
  {
    TGdiSelection selected(source, bitmap_);
    draw(source);
  }
  DeleteDC(source);
}

void Win32ResourcePicture::DrawBlended(HDC dc, const RECT& dest) const {
  WithPicture([&](HDC source) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source, 0, 0, width_, height_,
               blend);
  });
}

void Win32ResourcePicture::DrawOpaque(HDC dc, const RECT& dest) const {
  WithPicture([&](HDC source) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source, 0, 0, width_, height_,
               SRCCOPY);
  });
}

void Win32ResourcePicture::DrawWithoutWhite(HDC dc, const RECT& dest) const {
  WithPicture([&](HDC source) {
    // Just the exact white is skipped; a near-white pixel such as 254, 254, 254 is drawn.
    TransparentBlt(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source, 0, 0, width_,
                   height_, RGB(255, 255, 255));
  });
}

// A size larger than the area hangs over on both sides: 30 in 20 starts at -5.
RECT CentredIn(const RECT& area, int width, int height) {
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace zorvel
