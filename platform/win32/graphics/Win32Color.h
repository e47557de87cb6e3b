#pragma once
#include "platform/win32/system/Win32Api.h"
#include "render/Color.h"

namespace zorvel {

// A system colour as the desktop's scheme has it right now; a plain colour unchanged.
TColor ResolveSystemColor(TColor color);

// The colour for GDI calls: resolved, and with only its red, green and blue bytes, so a
// stray high byte cannot turn it into a palette reference.
COLORREF ColorRefOf(TColor color);

}  // namespace zorvel
