#pragma once
#include "platform/win32/system/Win32Api.h"
#include "ui/ScreenAccess.h"

namespace zorvel {

// The screen as the eyedropper reads it, and the program's pipette cursor, taken from
// the resources of `module` (the program itself unless told otherwise).
class Win32ScreenAccess : public IScreenAccess {
 public:
  explicit Win32ScreenAccess(HINSTANCE module = GetModuleHandleW(nullptr)) : module_(module) {}

  TPoint CursorPos() override;
  TColor ScreenPixel(int x, int y) override;
  TCursorHandle LoadPipetteCursor() override;
  void SetCursor(TCursorHandle cursor) override;
  void DestroyCursor(TCursorHandle cursor) override;
  int PixelsPerInch() override;

 private:
  HINSTANCE module_;
};

}  // namespace zorvel
