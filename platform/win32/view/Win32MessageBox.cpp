#include "platform/win32/view/Win32MessageBox.h"

#include "platform/win32/system/Win32Strings.h"

namespace zorvel {

void Win32MessageBox::ShowError(const std::string& text, const std::string& caption) {
  // The wide box shows the Russian caption whatever the ANSI code page is.
  MessageBoxW(owner_.ForModal(), SystemToWide(text).c_str(), Utf8ToWide(caption).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace zorvel
