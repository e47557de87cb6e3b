#pragma once
#include <string>

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The system's own wording of an error code, in the ANSI code page, without the line
// break FormatMessage ends it with.
// With a library, the wording is looked for in that library's messages instead.
std::string SystemErrorText(DWORD code, HMODULE library = nullptr);

// A COM failure: the system's (or the library's) text when it has one, the code in
// hexadecimal otherwise.
std::string ComErrorText(HRESULT result, HMODULE library = nullptr);

}  // namespace zorvel
