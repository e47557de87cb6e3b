#pragma once
#include <string>

namespace zorvel {

// Conversions between the three encodings this layer meets: system text (the ANSI code
// page, what the A functions speak), UTF-16 (the W functions) and UTF-8 (our literals).
// Characters the ANSI code page cannot hold become its default character.
std::wstring SystemToWide(const std::string& text);
std::string WideToSystem(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

std::string SystemToUtf8(const std::string& text);
std::string Utf8ToSystem(const std::string& text);

}  // namespace zorvel
