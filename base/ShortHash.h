#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace zorvel {

// Sixteen hexadecimal digits of FNV-1a over the text's bytes: a name for a thing (a
// folder, an address), stable from one run and one build to the next, unlike std::hash;
// not a secret.
inline std::string ShortHash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

}  // namespace zorvel
