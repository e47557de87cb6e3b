#pragma once
#include <memory>

#include "desktop/Picture.h"
#include "ui/controls/Control.h"

namespace zorvel {

// A picture on the form: the background picture's preview, or an eyedropper button
// (drawn transparent at rest and opaque while pressed).
class TImage : public TControl {
 public:
  TImage(std::string name, bool transparent) : TControl(std::move(name)), transparent_(transparent) {}

  IPicture* Picture() const { return picture_.get(); }
  void SetPicture(std::unique_ptr<IPicture> picture) {
    picture_ = std::move(picture);
    Changed.Notify();
  }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { Assign(transparent_, transparent); }

 private:
  std::unique_ptr<IPicture> picture_;
  bool transparent_;
};

}  // namespace zorvel
