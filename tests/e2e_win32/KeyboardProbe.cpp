// Reads and drives the running program's main window for the keyboard's end-to-end
// script, from outside it as a screen reader would.
//
// Usage: zorvel_keyboard_probe focus      prints the control that has the keyboard
//                                         focus: its table name, and for a radio
//                                         button the item's index and "checked" or
//                                         "unchecked"; "window" for the bare window
//        zorvel_keyboard_probe state      "minimised" or "shown"
//        zorvel_keyboard_probe minimise   the title bar's minimise button
//        zorvel_keyboard_probe restore    a click on the task bar's button
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "ui/table/ControlTable.h"

namespace {

using namespace zorvel;

bool TakesFocus(TControlKind kind) {
  return kind == TControlKind::RadioGroup || kind == TControlKind::CheckBox || kind == TControlKind::SpinEdit ||
         kind == TControlKind::ComboBox || kind == TControlKind::BitBtn;
}

// The control whose place holds the middle of the focused window.
const TControlSpec* ControlAt(HWND main, HWND focus) {
  RECT bounds{};
  GetWindowRect(focus, &bounds);
  POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  ScreenToClient(main, &middle);
  const TDpiScale scale{WindowDpi(main)};
  for (const TControlSpec& control : MainFormTable().Controls) {
    if (!TakesFocus(control.Kind)) continue;
    const TPlace place = scale.Place(ClientPlace(MainFormTable(), control));
    if (middle.x >= place.Left && middle.x < place.Left + place.Width && middle.y >= place.Top &&
        middle.y < place.Top + place.Height) {
      return &control;
    }
  }
  return nullptr;
}

int ItemIndex(HWND item) {
  int index = 0;
  for (HWND before = GetWindow(item, GW_HWNDPREV); before != nullptr; before = GetWindow(before, GW_HWNDPREV)) ++index;
  return index;
}

int PrintFocus(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return 1;
  if (info.hwndFocus == nullptr) return std::puts("none"), 0;
  if (info.hwndFocus == main) return std::puts("window"), 0;
  const TControlSpec* control = ControlAt(main, info.hwndFocus);
  if (control == nullptr) return std::puts("other"), 0;
  if (control->Kind != TControlKind::RadioGroup) return std::puts(control->Name.c_str()), 0;
  const bool checked = SendMessageW(info.hwndFocus, BM_GETCHECK, 0, 0) == BST_CHECKED;
  std::printf("%s %d %s\n", control->Name.c_str(), ItemIndex(info.hwndFocus), checked ? "checked" : "unchecked");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  SetProcessDPIAware();
  HWND main = FindWindowW(L"TForm1", nullptr);
  if (main == nullptr) return 1;
  const std::string command = argv[1];
  if (command == "focus") return PrintFocus(main);
  if (command == "state") {
    const bool minimised = IsIconic(GetWindow(main, GW_OWNER)) || !IsWindowVisible(main);
    return std::puts(minimised ? "minimised" : "shown"), 0;
  }
  if (command == "minimise") return PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0) ? 0 : 1;
  if (command == "restore") return PostMessageW(GetWindow(main, GW_OWNER), WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  return 2;
}
