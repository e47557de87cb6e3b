#pragma once
#include <string>

#include "render/BitmapDevice.h"

namespace zorvel {

enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;  // may be a system colour
  int Width = 1;
};

// The drawing state over one platform bitmap, as the calendar painting uses it: pen,
// brush and font are ours; pixels and text go to the bitmap device. Everything drawn is
// clipped to the raster.
class TCanvas {
 public:
  TCanvas(IBitmapDevice& device, IGraphicsPlatform& platform);

  TRaster Raster() { return device_.Raster(); }
  IBitmapDevice& Device() { return device_; }

  TPen Pen;
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
  TColor BrushColor = clWhite;
  TFont Font;

  void FillRect(const TRect& rect);  // with BrushColor
  // Outline with the pen, right and bottom edges excluded: a 1-pixel pen covers columns
  // x1 and x2 - 1 and rows y1 and y2 - 1. A wider pen straddles those lines as GDI's does
  // (width 2 adds the column and row just before each). The inside is filled with the
  // brush when the brush is solid.
  void Rectangle(int x1, int y1, int x2, int y2);
  TSize TextExtent(const std::string& text);
  void DrawText(const std::string& text, const TRect& rect);  // Font with Font.Color

 private:
  IBitmapDevice& device_;
  IGraphicsPlatform& platform_;
};

}  // namespace zorvel
