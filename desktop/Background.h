#pragma once
#include <memory>

#include "render/BitmapDevice.h"
#include "render/CalendarStyle.h"
#include "render/Geometry.h"

namespace zorvel {

// A new bitmap of exactly the screen's size, filled with the desktop colour, with the
// style's picture (if any) laid on it. The caller owns the bitmap.
std::unique_ptr<IBitmapDevice> ComposeBackground(const TCalendarStyle& style, IGraphicsPlatform& graphics,
                                                 TSize screen);

}  // namespace zorvel
