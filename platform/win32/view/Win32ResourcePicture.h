#pragma once
#include <string>

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// One of the program's own pictures (ui/table/ControlPictures.h): a 32-bit bitmap resource
// whose alpha is premultiplied, so that its transparent parts let the control's face
// through.
class Win32ResourcePicture {
 public:
  Win32ResourcePicture(HINSTANCE instance, const std::string& name);
  ~Win32ResourcePicture();
  Win32ResourcePicture(const Win32ResourcePicture&) = delete;
  Win32ResourcePicture& operator=(const Win32ResourcePicture&) = delete;

  bool Loaded() const { return bitmap_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Drawn into `dest` (scaled to it) over what is there.
  void DrawBlended(HDC dc, const RECT& dest) const;
  // Every pixel as it is, its ground included.
  void DrawOpaque(HDC dc, const RECT& dest) const;
  // White pixels left out: a picture on a white ground shows the face beneath.
  void DrawWithoutWhite(HDC dc, const RECT& dest) const;

 private:
  template <class Draw>
  void WithPicture(Draw draw) const;

  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// `dest` of the picture's own size, centred in `area` (scaled for the resolution).
RECT CentredIn(const RECT& area, int width, int height);

}  // namespace zorvel
