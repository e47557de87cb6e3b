#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// Renders an enhanced metafile at the screen's 96 dots per inch, its frame giving its
// size as Windows sizes one: libemf2svg turns the records into SVG, Qt SVG draws it.
// Throws TError for a file that cannot be converted or an absurd size.
QImage RenderEmf(const std::vector<uint8_t>& bytes, const std::string& path);

}  // namespace zorvel
