/*
 * Builds each cell frame from one or two canvas rectangles, changing only the pen width and
 * putting it back afterwards.
 */
#include "render/Frame.h"

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

void FrameRectangle(TCanvas& canvas, const TRect& rect, int grow) {
  canvas.Rectangle(rect.Left - grow, rect.Top - grow, rect.Right + grow, rect.Bottom + grow);
}

}  // namespace

void DrawFrame(TCanvas& canvas, const TRect& rect, int frameKind) {
  const int savedWidth = canvas.Pen.Width;
  switch (frameKind) {
    case fkWide:
      canvas.Pen.Width = 2;
      // For a cell from 10 to 20 the pen covers columns 8 and 9, then 19 and 20.
      FrameRectangle(canvas, rect, 1);
      break;
    case fkNarrow:
      FrameRectangle(canvas, rect, 0);
      break;
    case fkDouble:
      canvas.Pen.Width = 1;
      FrameRectangle(canvas, rect, 1);
      // A negative grow moves the second line one pixel inside the cell's edge.
      FrameRectangle(canvas, rect, -1);
      break;
    default:
      break;
  }
  canvas.Pen.Width = savedWidth;
}

}  // namespace zorvel
