#pragma once
#include <string>

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

// The system's own wording of an error code, in the ANSI code page, without the line
// break FormatMessage ends it with.
std::string SystemErrorText(DWORD code);

// A COM failure: the system's text when it has one, the code in hexadecimal otherwise.
std::string ComErrorText(HRESULT result);

}  // namespace zorvel
