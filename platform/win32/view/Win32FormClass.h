#pragma once
#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// Registers the window class of one of our forms: the program's icon, the arrow cursor
// and the button face behind the controls. A second window in the same run finds the
// class registered, which is no error.
void RegisterFormClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* className);

}  // namespace zorvel
