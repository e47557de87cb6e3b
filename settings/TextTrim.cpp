/*
 * Cuts system texts byte by byte: one function drops blanks and control characters at both ends,
 * the other keeps leading characters, taking a UTF-8 sequence as one.
 */
#include "settings/TextTrim.h"

#include "render/Text.h"

namespace zorvel {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string TrimControls(const std::string& text) {
  size_t first = 0;
  // `last` is one past the kept range; a text of blanks alone ends with first == last.
  size_t last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string LeadingCharacters(const std::string& text, size_t count) {
  if (!SystemTextIsUtf8()) return text.substr(0, count);
  size_t end = 0;
  for (size_t taken = 0; taken < count && end < text.size(); ++taken) {
    ++end;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
  }
  return text.substr(0, end);
}

}  // namespace zorvel
