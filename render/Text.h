#pragma once
#include <string>

namespace zorvel {

// Texts that come from the system (locale names, font face names, file paths, the
// settings file, system error messages) are "system text": the ANSI code page on
// Windows, UTF-8 elsewhere.
bool SystemTextIsUtf8();

// The first character of a system text (one byte, or one UTF-8 sequence).
std::string FirstCharacter(const std::string& text);

}  // namespace zorvel
