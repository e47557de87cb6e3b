#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/linux/system/LimitedChild.h"

namespace zorvel {

// Metafiles are drawn into a picture of their natural size when loaded (gd's buffer and
// ours for old ones, ours for enhanced ones): this many pixels at most.
constexpr int64_t kMaxMetafilePixels = 25'000'000;

// Renders an old Windows metafile at the screen's 96 dots per inch, as Windows sizes
// one, in a child process held to `limits`. Throws TError for a file libwmf cannot play,
// one it plays past the limits, or an absurd size.
QImage RenderWmf(const std::vector<uint8_t>& bytes, const std::string& path, const TChildLimits& limits = {});

}  // namespace zorvel
