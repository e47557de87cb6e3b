#pragma once
#include "render/Color.h"
#include "render/Geometry.h"

namespace zorvel {

using TCursorHandle = void*;

// The pipette cursor's hot spot: the tip of the pipette at the cursor picture's left
// edge. The eyedropper samples the screen pixel under this point.
constexpr TPoint kPipetteHotSpot{0, 16};

// A value no colour can have: what a screen read yields when the pixel cannot be read.
constexpr TColor kInvalidColor = static_cast<TColor>(0xFFFFFFFFu);

// What the eyedropper and the font sizes need from the screen.
class IScreenAccess {
 public:
  virtual ~IScreenAccess() = default;
  // The cursor's hot spot in screen coordinates.
  virtual TPoint CursorPos() = 0;
  // The colour of the screen pixel as displayed (plain RGB), or kInvalidColor.
  virtual TColor ScreenPixel(int x, int y) = 0;
  // The program's own pipette cursor "Curseur1" (hot spot kPipetteHotSpot), a fresh
  // handle for each call.
  virtual TCursorHandle LoadPipetteCursor() = 0;
  // Shows the cursor at once; it stays while the mouse is captured.
  virtual void SetCursor(TCursorHandle cursor) = 0;
  virtual void DestroyCursor(TCursorHandle cursor) = 0;
  // The screen's logical resolution, for converting font heights to points.
  virtual int PixelsPerInch() = 0;
};

}  // namespace zorvel
