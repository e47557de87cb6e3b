#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// Renders an old Windows metafile at the screen's 96 dots per inch, as Windows sizes
// one. Throws TError for a file libwmf cannot play or an absurd size.
QImage RenderWmf(const std::vector<uint8_t>& bytes, const std::string& path);

}  // namespace zorvel
