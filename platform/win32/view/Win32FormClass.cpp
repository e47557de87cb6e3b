/*
 * Fills in and registers a window class shared in look by the forms, which differ in procedure and
 * class name.
 */
#include "platform/win32/view/Win32FormClass.h"

namespace zorvel {

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* className) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A system colour is given here as its index plus one, which keeps index 0 distinct from a null
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);
}

}  // namespace zorvel
