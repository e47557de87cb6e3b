#pragma once
#include <string>

namespace zorvel {

// The path of a shell folder (a CSIDL number) through SHFolder.dll, loaded for this one
// look-up. Empty when the library, its entry point or the look-up itself fails.
std::string GetSpecialFolder(int csidl);

}  // namespace zorvel
