#pragma once
#include "platform/win32/system/Win32Api.h"
#include "render/Font.h"

namespace zorvel {

// The LOGFONT a TFont stands for: its height as given, bold as weight 700, the face name
// (system text) cut to the 31 characters LOGFONT holds. The font's colour is not part of it.
LOGFONTA LogFontOf(const TFont& font);

// An HFONT made from a TFont and deleted with this object.
class TGdiFont {
 public:
  explicit TGdiFont(const TFont& font);
  ~TGdiFont();
  TGdiFont(const TGdiFont&) = delete;
  TGdiFont& operator=(const TGdiFont&) = delete;

  HFONT Handle() const { return handle_; }

 private:
  HFONT handle_;
};

// Selects a GDI object into a device context and puts the previous one back on leaving
// the scope, so that the object can be deleted afterwards.
class TGdiSelection {
 public:
  TGdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~TGdiSelection() { SelectObject(dc_, previous_); }
  TGdiSelection(const TGdiSelection&) = delete;
  TGdiSelection& operator=(const TGdiSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace zorvel
