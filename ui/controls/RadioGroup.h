#pragma once
#include <functional>

#include "ui/controls/Control.h"

namespace zorvel {

// A radio group. Its click handler follows the selection, not the mouse: it runs
// whenever the selected index changes, whoever changes it, and not when the selected
// item is picked again.
class TRadioGroup : public TControl {
 public:
  TRadioGroup(std::string name, int itemCount, int itemIndex);

  int ItemCount() const { return itemCount_; }
  int ItemIndex() const { return itemIndex_; }
  // Limited to -1 .. ItemCount() - 1.
  void SetItemIndex(int index);

  std::function<void()> OnClick;

 private:
  int itemCount_;
  int itemIndex_;
};

}  // namespace zorvel
