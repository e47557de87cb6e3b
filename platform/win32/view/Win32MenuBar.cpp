#include "platform/win32/view/Win32MenuBar.h"

#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// Commands of the bar start here; the index in the table follows. Clear of IDOK and
// IDCANCEL, which the dialog manager sends for Enter and Esc.
constexpr int kFirstCommand = 100;
// The bar draws no check box beside its own items, so a ticked one carries its tick in
// its text: a square root sign, which every menu font has (U+2713 is missing from many).
constexpr char kTick[] = "\xE2\x88\x9A ";

}  // namespace

Win32MenuBar::Win32MenuBar(const TFormSpec& table) : menu_(CreateMenu()) {
  for (const TControlSpec& row : table.Controls) {
    if (row.Kind != TControlKind::MenuItem || row.Parent != table.Menu) continue;
    const int command = kFirstCommand + static_cast<int>(items_.size());
    AppendMenuW(menu_, MF_STRING | (row.Enabled ? 0 : MF_GRAYED), static_cast<UINT_PTR>(command),
                Utf8ToWide(row.Caption).c_str());
    items_.push_back({row.Name, row.Caption});
  }
}

std::string Win32MenuBar::NameOf(int command) const {
  const int index = command - kFirstCommand;
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(index)].Name : "";
}

int Win32MenuBar::CommandOf(const std::string& name) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].Name == name) return kFirstCommand + static_cast<int>(i);
  }
  return 0;
}

bool Win32MenuBar::IsGrayed(int command) const {
  const UINT state = GetMenuState(menu_, static_cast<UINT>(command), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_GRAYED) != 0;
}

void Win32MenuBar::Bind(HWND window, TMenuItem& item) {
  for (const TItem& row : items_) {
    if (row.Name != item.Name()) continue;
    item.Changed.Subscribe([this, window, &row, &item] { Show(window, row, item); });
    Show(window, row, item);
  }
}

void Win32MenuBar::Show(HWND window, const TItem& row, const TMenuItem& item) {
  const int command = CommandOf(row.Name);
  const std::wstring text = Utf8ToWide(std::string(item.Checked() ? kTick : "") + row.Caption);
  ModifyMenuW(menu_, static_cast<UINT>(command),
              MF_BYCOMMAND | MF_STRING | (item.Checked() ? MF_CHECKED : 0) | (item.Enabled() ? 0 : MF_GRAYED),
              static_cast<UINT_PTR>(command), text.c_str());
  if (window != nullptr) DrawMenuBar(window);
}

}  // namespace zorvel
