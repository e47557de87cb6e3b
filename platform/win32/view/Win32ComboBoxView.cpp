#include "platform/win32/view/Win32ComboBoxView.h"

#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// The drop-down list's room below the edit part, in design pixels: all four items.
constexpr int kListHeight = 100;

}  // namespace

Win32ComboBoxView::Win32ComboBoxView(const TViewContext& context, const TControlSpec& row, TComboBox& box)
    : Win32ControlView(context, row), box_(box) {
  box_.Changed.Subscribe([this] { Update(); });
}

void Win32ComboBoxView::Create(HWND parent, const TDpiScale& scale) {
  CreateNative(parent, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, scale);
  Layout(scale);
  for (const std::string& item : row_.Items) {
    SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
  }
  SetWindowTextW(window_, Utf8ToWide(row_.Caption).c_str());
  Update();
}

void Win32ComboBoxView::Layout(const TDpiScale& scale) {
  const TPlace place = scale.Place(row_.Place);
  MoveWindow(window_, place.Left, place.Top, place.Width, place.Height + scale(kListHeight), TRUE);
  ApplyFont(window_, scale);
}

void Win32ComboBoxView::OwnedWindows(const std::function<void(HWND)>& add) const {
  add(window_);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(window_, &info) && info.hwndItem != nullptr) add(info.hwndItem);
}

bool Win32ComboBoxView::Command(HWND from, WORD code) {
  if (from != window_) return false;
  if (code == CBN_SELCHANGE) {
    const int index = static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0));
    Run([this, index] { box_.SetItemIndex(index); });
    return true;
  }
  if (code == CBN_EDITCHANGE) {
    Run([this] { box_.TypeText(); });
    return true;
  }
  if (code == CBN_KILLFOCUS) {
    // The Tab selects the edit part's whole text on the way in; a chooser left behind
    // shows no selection, or every chooser passed would stay highlighted.
    SendMessageW(window_, CB_SETEDITSEL, 0, MAKELPARAM(0xFFFF, 0));
    return true;
  }
  return false;
}

// Typed text stays in the edit part: only a selection the list does not show yet is
// brought across.
void Win32ComboBoxView::Update() {
  if (window_ == nullptr) return;
  const int shown = static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0));
  if (box_.ItemIndex() >= 0 && shown != box_.ItemIndex()) {
    SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(box_.ItemIndex()), 0);
  }
  EnableWindow(window_, box_.Enabled());
}

}  // namespace zorvel
