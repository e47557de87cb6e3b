#pragma once
#include <string>
#include <vector>

#include "platform/win32/system/Win32Api.h"
#include "ui/controls/MenuItem.h"
#include "ui/table/ControlTable.h"

namespace zorvel {

// The main window's menu bar as the table lists it: the menu's items in order, each a
// command of the bar itself (no drop-down). An item bound to its control follows the
// control's tick, enabled state and hint.
class Win32MenuBar {
 public:
  explicit Win32MenuBar(const TFormSpec& table);

  // Handed to the window, which destroys it with itself.
  HMENU Handle() const { return menu_; }
  // The item of a WM_COMMAND, empty for none of ours.
  std::string NameOf(int command) const;
  int CommandOf(const std::string& name) const;
  // Greyed: the system sends no command for it.
  bool IsGrayed(int command) const;

  // From now on the item shows the control's state; `window` is the one that holds the
  // bar, redrawn on each change.
  void Bind(HWND window, TMenuItem& item);

 private:
  struct TItem {
    std::string Name;
    std::string Caption;  // UTF-8
  };
  void Show(HWND window, const TItem& row, const TMenuItem& item);

  HMENU menu_;
  std::vector<TItem> items_;
};

}  // namespace zorvel
