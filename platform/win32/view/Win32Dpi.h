#pragma once
#include "platform/win32/system/Win32Api.h"
#include "render/Font.h"
#include "ui/table/ControlTable.h"

namespace zorvel {

constexpr int kDesignDpi = 96;

// Asks the system for per-monitor awareness (version 2 where it has it), else for the
// system-wide awareness of older systems. The newer calls are looked up at run time so
// that the program still starts where they do not exist.
void DeclareDpiAwareness();

// The dots per inch a window is shown at: its monitor's where the system tells, else
// the screen's.
int WindowDpi(HWND window);

// The forms are laid out for 96 dots per inch; at any other resolution every place,
// size and font height grows in proportion.
struct TDpiScale {
  int Dpi = kDesignDpi;

  int operator()(int value) const { return MulDiv(value, Dpi, kDesignDpi); }
  TPlace Place(const TPlace& place) const {
    return {(*this)(place.Left), (*this)(place.Top), (*this)(place.Width), (*this)(place.Height)};
  }
  TFont Font(TFont font) const {
    font.Height = (*this)(font.Height);
    return font;
  }
};

// The outer size of a window whose client area is `width` x `height` at `dpi`.
SIZE FrameSizeForClient(int width, int height, DWORD style, bool menu, int dpi);

}  // namespace zorvel
