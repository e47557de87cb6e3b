/*
 * Splits a path at its slashes, writes each byte as itself or as a hex escape, and joins the parts
 * with "-" into one string for a unit name.
 */
#include "platform/linux/system/SystemdEscape.h"

#include <cstdio>
#include <vector>

namespace zorvel {
namespace {

bool Kept(unsigned char c, bool first) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == ':' || c == '_') return true;
  return c == '.' && !first;
}

std::string Hex(unsigned char c) {
  // Holds four characters, such as "\x2d" for a "-", and the terminating null.
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", c);
  return text;
}

// The path's parts without empty ones and ".", as systemd simplifies a path first.
std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Doubled, leading and trailing slashes give empty parts, which are dropped: "/srv//my-data/"
  // leaves "srv" and "my-data", escaped as "srv-my\x2ddata".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::string SystemdEscapePath(const std::string& path) {
  const std::vector<std::string> parts = Parts(path);
  if (parts.empty()) return "-";
  std::string escaped;
  for (const std::string& part : parts) {
    if (!escaped.empty()) escaped += '-';
    for (const char c : part) {
      const auto byte = static_cast<unsigned char>(c);
      // The result is empty only at its very first byte, so ".a/.b" becomes "\x2ea-.b".
      escaped += Kept(byte, escaped.empty()) ? std::string(1, c) : Hex(byte);
    }
  }
  return escaped;
}

}  // namespace zorvel
