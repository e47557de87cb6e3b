#include "platform/win32/view/Win32ScreenAccess.h"

#include "ui/table/ControlPictures.h"

namespace zorvel {

TPoint Win32ScreenAccess::CursorPos() {
  POINT at{};
  GetCursorPos(&at);
  return {at.x, at.y};
}

TColor Win32ScreenAccess::ScreenPixel(int x, int y) {
  // The desktop window's own device context starts at the screen's origin, so screen
  // coordinates address it directly.
  HWND desktop = GetDesktopWindow();
  HDC dc = GetWindowDC(desktop);
  if (dc == nullptr) return kInvalidColor;
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(desktop, dc);
  return pixel == CLR_INVALID ? kInvalidColor : static_cast<TColor>(pixel & 0xFFFFFF);
}

TCursorHandle Win32ScreenAccess::LoadPipetteCursor() {
  // LoadImage without LR_SHARED gives a cursor of our own, which DestroyCursor may free;
  // the shared one LoadCursor returns must not be destroyed.
  return LoadImageA(module_, kCursorPipette, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR);
}

void Win32ScreenAccess::SetCursor(TCursorHandle cursor) { ::SetCursor(static_cast<HCURSOR>(cursor)); }

void Win32ScreenAccess::DestroyCursor(TCursorHandle cursor) { ::DestroyCursor(static_cast<HCURSOR>(cursor)); }

int Win32ScreenAccess::PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

}  // namespace zorvel
