/*
 * Tells by the shape of a name alone whether it is one of our temporaries, checking both ends
 * before the middle.
 */
#include "desktop/WallpaperTemporary.h"

#include <algorithm>

namespace zorvel {
namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsWallpaperTemporaryName(const std::string& name) {
  static const std::string prefix = "MonPapierPeint", infix = ".bmp.";
  constexpr size_t kRandom = 6;
  // The length check keeps the subtraction below from wrapping. The shortest match,
  // "MonPapierPeint.bmp.a1B2c3", has 14 + 5 + 6 = 25 characters, so infixAt is 14 and the middle
  // is empty.
  if (name.size() < prefix.size() + infix.size() + kRandom || name.compare(0, prefix.size(), prefix) != 0) return false;
  const size_t infixAt = name.size() - kRandom - infix.size();
  if (name.compare(infixAt, infix.size(), infix) != 0) return false;
  // Between them only what our names hold: "-<milliseconds>", "Ecrans", "Ecran2".
  const auto middle = [](char c) { return IsAsciiAlnum(c) || c == '-'; };
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                     name.begin() + static_cast<std::ptrdiff_t>(infixAt), middle) &&
         std::all_of(name.end() - kRandom, name.end(), IsAsciiAlnum);
}

}  // namespace zorvel
