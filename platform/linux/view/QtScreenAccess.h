#pragma once
#include <optional>

#include "ui/ScreenAccess.h"

namespace zorvel {

// The primary screen's real density in device pixels per inch (logical dpi times the
// device pixel ratio), 96 when there is no screen.
int PrimaryScreenPixelsPerInch();

// The screen as the eyedropper reads it. Screen coordinates are device pixels.
class QtScreenAccess : public IScreenAccess {
 public:
  QtScreenAccess();
  ~QtScreenAccess() override;
  QtScreenAccess(const QtScreenAccess&) = delete;
  QtScreenAccess& operator=(const QtScreenAccess&) = delete;

  TPoint CursorPos() override;
  // Only an X11 server lets a program read the screen; under Wayland the pixel is
  // kInvalidColor, unless the desktop's colour picker has just handed one over.
  TColor ScreenPixel(int x, int y) override;
  // The colour the next screen read yields, once: the portal's answer under Wayland.
  void OfferPickedColour(TColor colour) { picked_ = colour; }
  // A QCursor* made from the resource ":/cursors/Curseur1.xpm".
  TCursorHandle LoadPipetteCursor() override;
  // The cursor overrides every widget's own until it is destroyed.
  void SetCursor(TCursorHandle cursor) override;
  void DestroyCursor(TCursorHandle cursor) override;
  int PixelsPerInch() override;

 private:
  TCursorHandle shown_ = nullptr;
  std::optional<TColor> picked_;
};

}  // namespace zorvel
