#include "schedule/RefreshNames.h"

#include <cstdint>
#include <cstdio>

#include "base/ShortHash.h"

namespace zorvel {
namespace {

// systemd refuses unit names longer than this; a folder of Cyrillic names passes it
// soon: each letter is two bytes, eight characters once escaped.
constexpr size_t kUnitNameMax = 255;
constexpr char kLongestUnitSuffix[] = ".service";

// FNV-1a over the units' bytes, low byte first.
uint32_t Hash32(const std::u16string& units) {
  uint32_t hash = 2166136261u;
  for (const char16_t c : units) {
    hash = (hash ^ (static_cast<uint32_t>(c) & 0xFF)) * 16777619u;
    hash = (hash ^ (static_cast<uint32_t>(c) >> 8)) * 16777619u;
  }
  return hash;
}

std::string UnitBaseName(const std::string& folder, const std::string& escapedFolder) {
  const std::string named = kRefreshUnitPrefix + escapedFolder;
  if (named.size() + sizeof kLongestUnitSuffix - 1 <= kUnitNameMax) return named;
  return kRefreshUnitPrefix + ShortHash(folder);
}

}  // namespace

TRefreshUnitNames RefreshUnitNames(const std::string& folder, const std::string& escapedFolder) {
  const std::string base = UnitBaseName(folder, escapedFolder);
  return {base + ".service", base + ".timer", kRefreshUnitPrefix + ShortHash(folder) + ".desktop"};
}

std::string RefreshTaskName(const std::u16string& userKey, const std::u16string& folderKey) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(Hash32(userKey + u'\n' + folderKey)));
  return kRefreshTaskPrefix + std::string(digits);
}

}  // namespace zorvel
