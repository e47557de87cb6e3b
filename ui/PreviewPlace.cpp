/*
 * Scales a picture to the largest proportional size that fits an area and returns its centred
 * rectangle in whole pixels.
 */
#include "ui/PreviewPlace.h"

namespace zorvel {

TRect FitCentred(TSize picture, TSize area) {
  if (picture.cx <= 0 || picture.cy <= 0 || area.cx <= 0 || area.cy <= 0) return {};
  // Cross-multiplied in 64 bits: which side limits the scale, without rounding first.
  const int64_t byWidth = static_cast<int64_t>(area.cx) * picture.cy;
  const int64_t byHeight = static_cast<int64_t>(area.cy) * picture.cx;
  TSize fitted = area;
  // A 400 x 300 picture in a 200 x 200 area compares 60000 with 80000, so the width limits: height
  // 150, top 25.
  if (byWidth <= byHeight) {
    fitted.cy = static_cast<int32_t>((byWidth + picture.cx / 2) / picture.cx);
  } else {
    fitted.cx = static_cast<int32_t>((byHeight + picture.cy / 2) / picture.cy);
  }
  // A 1000 x 1 picture in 100 x 100 rounds to height 0; one pixel is kept.
  if (fitted.cx < 1) fitted.cx = 1;
  if (fitted.cy < 1) fitted.cy = 1;
  const int32_t left = (area.cx - fitted.cx) / 2;
  const int32_t top = (area.cy - fitted.cy) / 2;
  return {left, top, left + fitted.cx, top + fitted.cy};
}

}  // namespace zorvel
