#include "render/Text.h"

namespace zorvel {

std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  if (!SystemTextIsUtf8()) return text.substr(0, 1);
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace zorvel
