#pragma once
#include <cstdint>

#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// Lays `count` premultiplied blue, green, red, alpha pixels over the raster's row from
// `bgr` on: an opaque pixel replaces what is there, a transparent one leaves it, one in
// between shows it by what its alpha leaves. The same arithmetic on every platform, so a
// translucent picture gives the same wallpaper wherever it is installed.
void BlendPremultipliedRow(uint8_t* bgr, const uint8_t* bgra, int count);

// The premultiplied pixels (rows `stride` bytes apart, the first at `from` of them) laid
// over the rectangle `to` of the raster, which must lie on it.
void BlendPremultiplied(const TRaster& raster, const uint8_t* bgra, int stride, TPoint from, const TRect& to);

}  // namespace zorvel
