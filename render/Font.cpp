#include "render/Font.h"

#include <cstdint>
#include <cstdlib>

namespace zorvel {
namespace {

// a * b / c rounded half away from zero; c == 0 yields -1 like the Windows call.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  int64_t n = static_cast<int64_t>(a) * b;
  int64_t q = (std::llabs(n) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<int64_t>(c)));
  bool negative = (n < 0) != (c < 0);
  return static_cast<int>(negative ? -q : q);
}

}  // namespace

int FontSizeFromHeight(int height, int pixelsPerInch) { return MulDiv(-height, 72, pixelsPerInch); }

int FontHeightFromSize(int size, int pixelsPerInch) { return -MulDiv(size, pixelsPerInch, 72); }

}  // namespace zorvel
