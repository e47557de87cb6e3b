#include "render/Text.h"

namespace zorvel {

// The build says which system text it speaks (see render/CMakeLists.txt), so that the
// renderer needs no platform library to answer.
bool SystemTextIsUtf8() { return ZORVEL_SYSTEM_TEXT_UTF8 != 0; }

std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  if (!SystemTextIsUtf8()) return text.substr(0, 1);
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace zorvel
