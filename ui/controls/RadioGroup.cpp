/*
 * Keeps the selected index in range and runs the click handler when it changes.
 */
#include "ui/controls/RadioGroup.h"

#include <algorithm>

namespace zorvel {

TRadioGroup::TRadioGroup(std::string name, int itemCount, int itemIndex)
    : TControl(std::move(name)), itemCount_(itemCount), itemIndex_(itemIndex) {}

void TRadioGroup::SetItemIndex(int index) {
  // With three items, 9 becomes 2. The handler runs last, so it already reads the new index.
  if (Assign(itemIndex_, std::clamp(index, -1, itemCount_ - 1)) && OnClick) OnClick();
}

}  // namespace zorvel
