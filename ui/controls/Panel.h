#pragma once
#include "render/Font.h"
#include "ui/controls/Control.h"

namespace zorvel {

// A font panel: the font is the setting, and the panel shows its caption in it. The
// caption's colour is the font's colour.
class TPanel : public TControl {
 public:
  TPanel(std::string name, TFont font) : TControl(std::move(name)), font_(std::move(font)) {}
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { Assign(font_, font); }
  void SetCaptionColor(TColor color) {
    TFont font = font_;
    font.Color = color;
    SetFont(font);
  }

 private:
  TFont font_;
};

}  // namespace zorvel
