#pragma once
#include <string>

#include "ui/controls/Control.h"

namespace zorvel {

// A drop-down combo box whose edit part accepts typing. The setting is the selected
// item's index, -1 when no item is selected.
class TComboBox : public TControl {
 public:
  TComboBox(std::string name, int itemCount) : TControl(std::move(name)), itemCount_(itemCount) {}

  int ItemCount() const { return itemCount_; }
  int ItemIndex() const { return itemIndex_; }
  // An index that names no item leaves nothing selected.
  void SetItemIndex(int index) { Assign(itemIndex_, index >= 0 && index < itemCount_ ? index : -1); }
  // Text typed into the edit part drops the selection.
  void TypeText() { SetItemIndex(-1); }

 private:
  int itemCount_;
  int itemIndex_ = -1;
};

}  // namespace zorvel
