#pragma once
#include <memory>

#include "desktop/LockedPicture.h"
#include "desktop/Picture.h"
#include "ui/controls/Control.h"

namespace zorvel {

// A picture on the form: the background picture's preview, or an eyedropper button
// (drawn transparent at rest and opaque while pressed).
class TImage : public TControl {
 public:
  TImage(std::string name, bool transparent) : TControl(std::move(name)), transparent_(transparent) {}

  IPicture* Picture() const { return picture_.get(); }
  // The picture for a use that may outlive a change of it (a render on another thread).
  std::shared_ptr<IPicture> SharedPicture() const { return picture_; }
  // Kept so that a render on another thread and the window never draw it at once.
  void SetPicture(std::shared_ptr<IPicture> picture) {
    picture_ = LockedPicture(std::move(picture));
    Changed.Notify();
  }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { Assign(transparent_, transparent); }

 private:
  std::shared_ptr<IPicture> picture_;
  bool transparent_;
};

}  // namespace zorvel
