/*
 * Turns colours into values GDI takes, asking Windows for system colours anew on each call.
 */
#include "platform/win32/graphics/Win32Color.h"

namespace zorvel {

TColor ResolveSystemColor(TColor color) {
  if (IsSystemColor(color)) return static_cast<TColor>(GetSysColor(SystemColorIndex(color)));
  return color;
}

COLORREF ColorRefOf(TColor color) { return static_cast<COLORREF>(ResolveSystemColor(color)) & 0x00FFFFFFu; }

}  // namespace zorvel
