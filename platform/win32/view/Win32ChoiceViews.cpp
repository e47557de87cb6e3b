/*
 * Shows radio groups and check boxes as native buttons and keeps them in step with their control
 * objects in both directions. A click arrives in Command, which passes the new state to the object
 * through Run and then calls Update. A change made elsewhere reaches Update through the Changed
 * subscription set up in the constructor. Update corrects the native buttons from the object, so
 * the object has the last word over what the user clicked.
 */
#include "platform/win32/view/Win32ChoiceViews.h"

#include <algorithm>

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32StaticViews.h"

namespace zorvel {

Win32RadioGroupView::Win32RadioGroupView(const TViewContext& context, const TControlSpec& row, TRadioGroup& group)
    : Win32GroupBoxView(context, row), group_(group) {
  // The handler may fire before Create: items_ is then empty and window_ null, and Update copes
  // with both. It holds a bare `this`, so the view must outlive the group's last signal.
  group_.Changed.Subscribe([this] { Update(); });
}

void Win32RadioGroupView::Create(HWND parent, const TDpiScale& scale) {
  Win32GroupBoxView::Create(parent, scale);
  for (size_t i = 0; i < row_.Items.size(); ++i) {
    // The first item starts the group for the arrow keys; the Tab goes to the chosen one.
    const DWORD style = BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
    // The buttons start with no size, because their height depends on how many there are;
    // PlaceItems sets it once all exist.
    HWND item = CreateWindowExW(0, L"BUTTON", Utf8ToWide(row_.Items[i]).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                0, window_, nullptr, context_.Instance, nullptr);
    SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    items_.push_back(item);
  }
  PlaceItems();
  Update();
}

void Win32RadioGroupView::Layout(const TDpiScale& scale) {
  Win32GroupBoxView::Layout(scale);
  // The base Layout has just replaced font_, so the items must be given the new handle in place of
  // the old one. This comes before PlaceItems, which measures the same font.
  for (HWND item : items_) SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
  PlaceItems();
}

// As the toolkit arranges a radio group's buttons: below the caption's line, sharing
// the height left evenly, 8 pixels from the left edge.
void Win32RadioGroupView::PlaceItems() {
  // An empty group would otherwise divide by zero below.
  if (items_.empty()) return;
  HDC dc = GetDC(window_);
  TEXTMETRICW metrics{};
  {
    TGdiSelection font(dc, Font());
    GetTextMetricsW(dc, &metrics);
  }
  ReleaseDC(window_, dc);
  RECT bounds{};
  GetClientRect(window_, &bounds);
  const int count = static_cast<int>(items_.size());
  // With a client height of 200, a text height of 13 and 3 items, free is 182 and each button gets
  // 60. Half of the remainder 2 goes above, so top is 15 and the buttons start at 15, 75 and 135.
  const int free = bounds.bottom - metrics.tmHeight - 5;
  const int height = std::max(1, free / count);
  const int top = metrics.tmHeight + 1 + (free % count) / 2;
  const int designWidth = std::max(1, row_.Place.Width);
  // The horizontal scale comes from the actual width against the table's: a box designed 100 wide
  // and shown 150 wide has left 12 and width 150 - 15 = 135.
  const int left = MulDiv(8, bounds.right, designWidth);
  const int width = std::max(1, static_cast<int>(bounds.right) - MulDiv(10, bounds.right, designWidth));
  for (int i = 0; i < count; ++i) MoveWindow(items_[i], left, top + i * height, width, height, TRUE);
}

// The form finds a view by the window that sent a message, so a click on an item reaches Command
// only because the items are listed here.
void Win32RadioGroupView::OwnedWindows(const std::function<void(HWND)>& add) const {
  add(window_);
  for (HWND item : items_) add(item);
}

bool Win32RadioGroupView::Command(HWND from, WORD code) {
  if (code != BN_CLICKED) return false;
  const auto item = std::find(items_.begin(), items_.end(), from);
  if (item == items_.end()) return false;
  const int index = static_cast<int>(item - items_.begin());
  Run([this, index] { group_.SetItemIndex(index); });
  Update();  // a handler that failed may leave the group as it was
  return true;
}

// With three items and index -1 no button is checked and the first takes the tab stop; with index
// 2 the third gets both. An index past the end is treated like none.
void Win32RadioGroupView::Update() {
  // The Tab enters the group on its chosen item, on the first when none is chosen.
  const int tabStop =
      group_.ItemIndex() >= 0 && group_.ItemIndex() < static_cast<int>(items_.size()) ? group_.ItemIndex() : 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const WPARAM state = static_cast<int>(i) == group_.ItemIndex() ? BST_CHECKED : BST_UNCHECKED;
    if (SendMessageW(items_[i], BM_GETCHECK, 0, 0) != static_cast<LRESULT>(state)) {
      SendMessageW(items_[i], BM_SETCHECK, state, 0);
    }
    const LONG style = GetWindowLongW(items_[i], GWL_STYLE);
    const LONG wanted = static_cast<int>(i) == tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    if (wanted != style) SetWindowLongW(items_[i], GWL_STYLE, wanted);
    // Disabling the group box alone would block its buttons but leave them looking enabled, so
    // each is set as well.
    EnableWindow(items_[i], group_.Enabled());
  }
  if (window_ != nullptr) EnableWindow(window_, group_.Enabled());
}

Win32CheckBoxView::Win32CheckBoxView(const TViewContext& context, const TControlSpec& row, TCheckBox& box)
    : Win32ControlView(context, row), box_(box) {
  box_.Changed.Subscribe([this] { Update(); });
}

void Win32CheckBoxView::Create(HWND parent, const TDpiScale& scale) {
  CreateNative(parent, L"BUTTON", Utf8ToWide(row_.Caption), BS_AUTOCHECKBOX | WS_TABSTOP, scale);
  Update();
}

bool Win32CheckBoxView::Command(HWND from, WORD code) {
  if (from != window_ || code != BN_CLICKED) return false;
  // An automatic check box has already toggled itself when BN_CLICKED arrives, so this reads the
  // new state, not the one before the click.
  const bool checked = SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  Run([this, checked] { box_.SetChecked(checked); });
  // If the handler failed and the object kept its old state, this puts the tick back to match it.
  Update();
  return true;
}

void Win32CheckBoxView::Update() {
  if (window_ == nullptr) return;
  const WPARAM state = box_.Checked() ? BST_CHECKED : BST_UNCHECKED;
  if (SendMessageW(window_, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(state)) {
    SendMessageW(window_, BM_SETCHECK, state, 0);
  }
  EnableWindow(window_, box_.Enabled());
}

}  // namespace zorvel
