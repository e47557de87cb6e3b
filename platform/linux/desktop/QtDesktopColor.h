#pragma once
#include <optional>
#include <string>

#include "render/Color.h"

namespace zorvel {

// "#rrggbb", the colour form of desktop settings.
std::string DesktopColorText(TColor color);

// Reads "#rrggbb" and the older 16-bit-per-channel "#rrrrggggbbbb".
std::optional<TColor> ParseDesktopColor(const std::string& text);

}  // namespace zorvel
