#pragma once
#include <string>

namespace zorvel {

// Without the characters of code 32 or less (blanks and control characters) at both ends.
std::string TrimControls(const std::string& text);

// The first `count` characters of a system text; a UTF-8 sequence is never split.
std::string LeadingCharacters(const std::string& text, size_t count);

}  // namespace zorvel
