#pragma once
#include <memory>
#include <string>

#include "render/Color.h"
#include "render/Font.h"
#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// A screen-compatible 24-bit bitmap made by the platform. Its pixels are shared with the
// platform's text drawing (a DIB section on Windows, a QImage over the same bytes with
// Qt), so our own raster code and the platform's text see one picture with no copies.
class IBitmapDevice {
 public:
  virtual ~IBitmapDevice() = default;
  virtual TRaster Raster() = 0;
  // Extent of one line of text in the font, as GetTextExtentPoint32 reports it (no kerning).
  virtual TSize TextExtent(const TFont& font, const std::string& text) = 0;
  // One line centred both ways in the cell and clipped to it, transparent background
  // (DT_SINGLELINE | DT_VCENTER | DT_CENTER). The colour may be a system colour.
  virtual void DrawText(const TFont& font, TColor color, const std::string& text, const TRect& cell) = 0;
  // For the same platform's picture drawing: on Windows the HDC of the memory device
  // context that holds the DIB section; with Qt a QImage* (Format_BGR888) over the raster.
  virtual void* NativeHandle() = 0;
};

// What the renderer needs from the platform besides a bitmap.
class IGraphicsPlatform {
 public:
  virtual ~IGraphicsPlatform() = default;
  virtual std::unique_ptr<IBitmapDevice> CreateBitmap(int width, int height) = 0;
  // Measures on a display device context opened and closed for this one call.
  virtual TSize DisplayTextExtent(const TFont& font, const std::string& text) = 0;
  // System colours to plain RGB; plain colours come back unchanged.
  virtual TColor ResolveColor(TColor color) = 0;
};

}  // namespace zorvel
