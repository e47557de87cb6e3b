#include "ui/ColorBoxes.h"

#include <stdexcept>

namespace zorvel {

TColorBoxes::TColorBoxes(TColorDialog& dialog, IScreenAccess& screen, TTimer& sampling, std::vector<TPipette> pipettes)
    : dialog_(dialog), screen_(screen), sampling_(sampling), pipettes_(std::move(pipettes)) {}

// The dialog opens on its own last confirmed colour, not on the box's.
void TColorBoxes::BoxMouseDown(TShape& box) {
  if (!dialog_.Execute()) return;
  box.SetBrushColor(dialog_.Color());
  if (TPanel* caption = CaptionPanelOf(box)) caption->SetCaptionColor(dialog_.Color());
}

bool TColorBoxes::IsPipette(const TImage& picture) const {
  for (const TPipette& pipette : pipettes_) {
    if (&pipette.Picture == &picture) return true;
  }
  return false;
}

TPanel* TColorBoxes::CaptionPanelOf(const TShape& box) const {
  for (const TPipette& pipette : pipettes_) {
    if (&pipette.Box == &box) return pipette.Caption;
  }
  return nullptr;
}

const TPipette& TColorBoxes::PipetteOf(const TImage& picture) const {
  for (const TPipette& pipette : pipettes_) {
    if (&pipette.Picture == &picture) return pipette;
  }
  throw std::invalid_argument("not an eyedropper: " + picture.Name());
}

void TColorBoxes::PipetteMouseDown(TImage& picture) {
  PipetteOf(picture);
  picture.SetTransparent(false);
  // A press while a cursor is still held (its release never came) gives the old one back.
  if (cursor_) screen_.DestroyCursor(cursor_);
  cursor_ = screen_.LoadPipetteCursor();
  screen_.SetCursor(cursor_);
  pressed_ = &picture;
  sampling_.SetEnabled(true);
}

void TColorBoxes::PipetteMouseMove(TImage& picture) {
  if (!sampling_.Enabled()) return;
  const TPipette& pipette = PipetteOf(picture);
  const TPoint at = screen_.CursorPos();
  const TColor color = screen_.ScreenPixel(at.X, at.Y);
  pipette.Box.SetBrushColor(color);
  if (pipette.Caption) pipette.Caption->SetCaptionColor(color);
}

void TColorBoxes::PipetteMouseUp(TImage& picture) {
  PipetteOf(picture);
  picture.SetTransparent(true);
  sampling_.SetEnabled(false);
  if (cursor_) screen_.DestroyCursor(cursor_);
  cursor_ = nullptr;
  pressed_ = nullptr;
}

// Another window took the mouse before the release came: the sampling ends as a release
// would end it, on the picture that was pressed.
void TColorBoxes::PipetteMouseLost(TImage& picture, TMouseLoss how) {
  if (how == TMouseLoss::OwnRelease || !sampling_.Enabled()) return;
  PipetteMouseUp(pressed_ ? *pressed_ : picture);
}

}  // namespace zorvel
