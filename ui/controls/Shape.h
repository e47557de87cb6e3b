#pragma once
#include "render/Color.h"
#include "ui/controls/Control.h"

namespace zorvel {

// A colour box: its brush colour is the colour setting.
class TShape : public TControl {
 public:
  TShape(std::string name, TColor brushColor) : TControl(std::move(name)), brushColor_(brushColor) {}
  TColor BrushColor() const { return brushColor_; }
  void SetBrushColor(TColor color) { Assign(brushColor_, color); }

 private:
  TColor brushColor_;
};

}  // namespace zorvel
