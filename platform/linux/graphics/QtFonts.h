#pragma once
#include <QFont>
#include <QImage>
#include <string>

#include "render/Font.h"
#include "render/Geometry.h"

class QPaintDevice;

namespace zorvel {

// 96 dots per inch, the resolution the window layout and the font heights are made for.
constexpr int kScreenDotsPerMeter = 3780;

void SetScreenResolution(QImage& image);

// Our font as Qt draws it. Measuring and drawing both go through here so that the
// extents the layout works from match the glyphs that are painted.
QFont ToQFont(const TFont& font, QPaintDevice* device);

// Width and cell height of one line of text, as GetTextExtentPoint32 gives them: the
// height is the font's ascent plus descent whatever the characters are.
TSize TextExtentOn(QPaintDevice* device, const TFont& font, const std::string& text);

}  // namespace zorvel
