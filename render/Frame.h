#pragma once
#include "render/Canvas.h"

namespace zorvel {

// Draws the frame of the given kind (TFrameKind; -1, 0 and unknown kinds draw nothing)
// around the cell with the canvas's pen colour and brush. The pen width is the same on
// return as on entry.
void DrawFrame(TCanvas& canvas, const TRect& rect, int frameKind);

}  // namespace zorvel
