#include "platform/win32/view/Win32DialogKeys.h"

#include <optional>

#include "ui/dialogs/DialogKeys.h"

namespace zorvel {
namespace {

constexpr wchar_t kEnterChar = L'\r';
constexpr wchar_t kEscapeChar = 0x1B;

bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

std::optional<TDialogKey> DialogKeyOf(const MSG& message) {
  if (message.message != WM_KEYDOWN || IsDown(VK_CONTROL) || IsDown(VK_MENU)) return std::nullopt;
  if (message.wParam == VK_RETURN) return TDialogKey::Enter;
  if (message.wParam == VK_ESCAPE) return TDialogKey::Escape;
  return std::nullopt;
}

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t found[32] = {};
  return window != nullptr && GetClassNameW(window, found, 32) > 0 && lstrcmpiW(found, name) == 0;
}

// The edit part of a drop-down combo box is a child of the combo box.
bool IsOpenList(HWND focus) {
  for (HWND window : {focus, GetParent(focus)}) {
    if (HasClass(window, L"ComboBox")) return SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

// A push button says so when asked; a button the program draws (BS_OWNERDRAW) does not.
bool IsPushButton(HWND focus) {
  if (focus == nullptr) return false;
  const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) return true;
  return HasClass(focus, L"Button") && (GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

TKeyFocus FocusKind(HWND focus) {
  if (IsOpenList(focus)) return TKeyFocus::OpenList;
  return IsPushButton(focus) ? TKeyFocus::PushButton : TKeyFocus::Other;
}

// What the rule says of Enter or Esc. A key left to a closed control reaches it as its
// character only: the key itself would make an edit send the window the "OK" command
// that a dialog's default button answers, which this window has none of.
bool HandleDialogKey(TDialogKey key, MSG& message) {
  HWND focus = GetFocus();
  const TKeyFocus kind = FocusKind(focus);
  switch (DialogKeyAction(key, kind)) {
    case TDialogKeyAction::PressButton:
      SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    case TDialogKeyAction::Ignore:
      return true;
    case TDialogKeyAction::LeaveToControl:
      if (kind == TKeyFocus::OpenList) return false;
      TranslateMessage(&message);
      return true;
  }
  return false;
}

}  // namespace

bool HandleDialogMessage(HWND window, MSG& message) {
  if (window == nullptr || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
  if (const std::optional<TDialogKey> key = DialogKeyOf(message)) return HandleDialogKey(*key, message);
  // The characters of those keys go straight to the control.
  if (message.message == WM_CHAR && (message.wParam == kEnterChar || message.wParam == kEscapeChar)) return false;
  return IsDialogMessageW(window, &message) != FALSE;
}

}  // namespace zorvel
