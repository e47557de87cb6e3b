#include "render/Font.h"

#include <cstdint>
#include <cstdlib>

namespace zorvel {
namespace {

// a * b / c rounded half away from zero; like the Windows call, -1 when c is 0 or the
// result does not fit (a damaged settings file can ask for any size).
int MulDiv(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return -1;
  const int64_t n = a * b;
  const int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  if (q > INT32_MAX) return -1;
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

}  // namespace

int FontSizeFromHeight(int height, int pixelsPerInch) {
  return MulDiv(-static_cast<int64_t>(height), 72, pixelsPerInch);
}

int FontHeightFromSize(int size, int pixelsPerInch) { return -MulDiv(size, pixelsPerInch, 72); }

}  // namespace zorvel
