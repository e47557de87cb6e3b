#pragma once
#include <string>
#include <vector>

#include "ui/controls/Control.h"

namespace zorvel {

// A list of rows in columns, one row selected or none. The cells are UTF-8.
class TListView : public TControl {
 public:
  using TRow = std::vector<std::string>;
  explicit TListView(std::string name) : TControl(std::move(name)) {}

  const std::vector<TRow>& Rows() const { return rows_; }
  int ItemIndex() const { return itemIndex_; }
  // A selection that names no row any more is dropped.
  void SetRows(std::vector<TRow> rows) {
    const bool drop = itemIndex_ >= static_cast<int>(rows.size());
    if (rows == rows_ && !drop) return;
    rows_ = std::move(rows);
    if (drop) itemIndex_ = -1;
    Changed.Notify();
  }
  // An index that names no row leaves nothing selected.
  void SetItemIndex(int index) {
    Assign(itemIndex_, index >= 0 && index < static_cast<int>(rows_.size()) ? index : -1);
  }

 private:
  std::vector<TRow> rows_;
  int itemIndex_ = -1;
};

}  // namespace zorvel
