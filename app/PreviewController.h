#pragma once
#include <optional>

#include "app/PreviewRequest.h"
#include "app/PreviewWorker.h"
#include "desktop/DesktopServices.h"
#include "ui/Form1.h"

namespace zorvel {

// How often a preview window's timer ticks: quick enough to follow a spin box held down,
// and nothing to do when nothing changed.
constexpr int kPreviewTickMilliseconds = 200;

// The primary screen and its work area as the desktop publishes them.
struct TScreenSizes {
  TSize Screen;
  std::optional<TRect> WorkArea;
};

// What the install would read now: the main window's controls and today's date, on the
// given screen. Window's thread only.
TPreviewRequest ReadPreviewRequest(TForm1& form, const TScreenSizes& sizes);

// The preview window's side of the rendering, on the window's thread: each tick of its
// timer compares what the install would read with the last request and asks for a new
// render when anything differs. Asks the desktop only for its sizes, once per opening
// (some desktops answer over a bus), and never sets anything.
class TPreviewController {
 public:
  TPreviewController(TForm1& form, IDesktopServices& desktop, TPreviewWorker& worker);

  // The window opened, or its timer ticked.
  void Tick();
  // The window closed: the next Tick asks again whatever it finds.
  void Stop();
  // The newest render's result, once.
  std::optional<TPreviewResult> TakeResult() { return worker_.TakeResult(); }

 private:
  TForm1& form_;
  IDesktopServices& desktop_;
  TPreviewWorker& worker_;
  std::optional<TScreenSizes> sizes_;
  std::optional<TPreviewRequest> last_;
};

}  // namespace zorvel
