// Tells an end-to-end script where a control of the running program's main window is
// on the screen, so the script can click it as a person would: the control table's
// place, scaled for the window's resolution, from the window's client area.
//
// Usage: zorvel_control_place NAME [ITEM]
//   prints "X Y", the screen point at the middle of the control (or of the ITEM-th
//   button of a radio group), or fails when the window or the control is not there.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "ui/table/ControlTable.h"

namespace {

using namespace zorvel;

POINT Middle(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

HWND NthChild(HWND parent, int index) {
  HWND child = GetWindow(parent, GW_CHILD);
  for (int i = 0; i < index && child != nullptr; ++i) child = GetWindow(child, GW_HWNDNEXT);
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  SetProcessDPIAware();
  const TControlSpec* control = FindControl(MainFormTable(), argv[1]);
  HWND main = FindWindowW(L"TForm1", nullptr);
  if (control == nullptr || main == nullptr) return 1;
  const TDpiScale scale{WindowDpi(main)};
  const TPlace place = scale.Place(ClientPlace(MainFormTable(), *control));
  POINT at{place.Left + place.Width / 2, place.Top + place.Height / 2};
  if (argc > 2) {
    // A radio group's button: the group's window holds them in order.
    POINT corner{place.Left + 1, place.Top + 1};
    HWND group = ChildWindowFromPointEx(main, corner, CWP_SKIPINVISIBLE);
    HWND item = group != nullptr ? NthChild(group, std::atoi(argv[2])) : nullptr;
    if (item == nullptr) return 1;
    at = Middle(item);
  } else {
    ClientToScreen(main, &at);
  }
  std::printf("%ld %ld\n", static_cast<long>(at.x), static_cast<long>(at.y));
  return 0;
}
