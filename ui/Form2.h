#pragma once
#include <string>
#include <vector>

#include "ui/controls/Control.h"

namespace zorvel {

// The about window: a fixed text and a button that closes it.
class TForm2 : public TControl {
 public:
  TForm2() : TControl("Form2") {}
  // The 32 lines of Memo1 (UTF-8), blanks included.
  static const std::vector<std::string>& MemoLines();

  bool Visible() const { return visible_; }
  void Show() { Assign(visible_, true); }
  void BitBtn1Click() { Assign(visible_, false); }

 private:
  bool visible_ = false;
};

}  // namespace zorvel
