/*
 * Converts text between code pages by way of UTF-16. Two helpers do the work for a given code page
 * and the public functions choose ANSI or UTF-8; going from one of these to the other takes two
 * steps through wide text.
 */
#include "platform/win32/system/Win32Strings.h"

#include "platform/win32/system/Win32Api.h"

namespace zorvel {
namespace {

std::wstring ToWide(UINT codePage, const std::string& text) {
  // Windows treats a source length of zero as an error, so empty text is answered here.
  if (text.empty()) return {};
  // Measures first, then writes. The source length is passed, so no terminator is counted: a
  // two-byte Cyrillic letter in UTF-8 gives a length of 1.
  const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
  return result;
}

std::string FromWide(UINT codePage, const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(), length, nullptr, nullptr);
  return result;
}

}  // namespace

std::wstring SystemToWide(const std::string& text) { return ToWide(CP_ACP, text); }
std::string WideToSystem(const std::wstring& text) { return FromWide(CP_ACP, text); }
std::wstring Utf8ToWide(const std::string& text) { return ToWide(CP_UTF8, text); }
std::string WideToUtf8(const std::wstring& text) { return FromWide(CP_UTF8, text); }

std::string SystemToUtf8(const std::string& text) { return WideToUtf8(SystemToWide(text)); }
std::string Utf8ToSystem(const std::string& text) { return WideToSystem(Utf8ToWide(text)); }

}  // namespace zorvel
