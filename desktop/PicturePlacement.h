#pragma once
#include "desktop/Picture.h"
#include "render/BitmapDevice.h"
#include "render/Geometry.h"

namespace zorvel {

// Top-left corner of a picture of natural size `picture` anchored on a canvas at one of
// the nine position codes; any other code gives (0, 0).
TPoint PictureCorner(TSize canvas, TSize picture, int position);

// Lays the picture on the bitmap: at its natural size at the anchored corner (paCentre),
// repeated from (0, 0) (paTile) or scaled to the whole bitmap (paStretch). Any other
// arrangement, or a picture without area, lays nothing.
void PlacePicture(IBitmapDevice& target, IPicture& picture, int arrangement, int position);

}  // namespace zorvel
