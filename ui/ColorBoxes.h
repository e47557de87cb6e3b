#pragma once
#include <vector>

#include "ui/ScreenAccess.h"
#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Shape.h"
#include "ui/controls/Timer.h"
#include "ui/dialogs/DialogComponents.h"

namespace zorvel {

// An eyedropper: its picture, the colour box it fills and the panel whose caption
// follows that colour (null for most).
struct TPipette {
  TImage& Picture;
  TShape& Box;
  TPanel* Caption;
};

// What took the mouse from a pressed eyedropper, as a view sees it.
enum class TMouseLoss {
  OwnRelease,        // the release itself gives the mouse back
  CaptureTaken,      // another window took the mouse
  WindowDeactivated  // the user went to another window
};

// How a window's colour boxes take a colour: a click opens the colour dialog, a drag
// from an eyedropper picture samples the screen. Each window that has colour boxes
// holds one over its own boxes, its own dialog component and its own flag timer.
class TColorBoxes {
 public:
  TColorBoxes(TColorDialog& dialog, IScreenAccess& screen, TTimer& sampling, std::vector<TPipette> pipettes);
  TColorBoxes(const TColorBoxes&) = delete;
  TColorBoxes& operator=(const TColorBoxes&) = delete;

  void BoxMouseDown(TShape& box);
  void PipetteMouseDown(TImage& picture);
  void PipetteMouseMove(TImage& picture);
  void PipetteMouseUp(TImage& picture);
  // The mouse left a pressed eyedropper without its release: the sampling ends as a
  // release would, unless the release itself let the mouse go.
  void PipetteMouseLost(TImage& picture, TMouseLoss how);

  bool IsPipette(const TImage& picture) const;
  TPanel* CaptionPanelOf(const TShape& box) const;
  const std::vector<TPipette>& Pipettes() const { return pipettes_; }
  IScreenAccess& Screen() { return screen_; }

 private:
  const TPipette& PipetteOf(const TImage& picture) const;

  TColorDialog& dialog_;
  IScreenAccess& screen_;
  TTimer& sampling_;  // its enabled state is the eyedropper flag
  std::vector<TPipette> pipettes_;
  TCursorHandle cursor_ = nullptr;
  TImage* pressed_ = nullptr;
};

}  // namespace zorvel
