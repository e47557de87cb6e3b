#pragma once
#include "render/Canvas.h"

namespace zorvel {

// Draws the frame of the given kind around the cell with the canvas's pen colour; the
// pen width is the same on return as on entry.
void DrawFrame(TCanvas& canvas, const TRect& rect, int frameKind);

}  // namespace zorvel
