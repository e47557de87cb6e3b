/*
 * Fills the client area with the shape's current brush colour, or the row's when there is no shape
 * object, repaints whenever the shape changes, and passes a press to the colour boxes.
 */
#include "platform/win32/view/Win32ShapeView.h"

#include "platform/win32/graphics/Win32Color.h"

namespace zorvel {

Win32ShapeView::Win32ShapeView(const TViewContext& context, const TControlSpec& row, TColorBoxes& colors, TShape* shape)
    : Win32PaintedView(context, row), colors_(colors), shape_(shape) {
  if (shape_ != nullptr) shape_->Changed.Subscribe([this] { Repaint(); });
}

void Win32ShapeView::Paint(HDC dc, const RECT& client) {
  const TColor color = shape_ != nullptr ? shape_->BrushColor() : row_.BrushColor;
  HBRUSH brush = CreateSolidBrush(ColorRefOf(color));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  // The outline comes after the fill because it lies on the outermost pixels of the same
  // rectangle.
  if (row_.Pen == TPenKind::Solid) {
    HBRUSH outline = CreateSolidBrush(RGB(0, 0, 0));
    FrameRect(dc, &client, outline);
    DeleteObject(outline);
  }
}

void Win32ShapeView::MouseDown() {
  if (shape_ == nullptr) return;
  Run([this] { colors_.BoxMouseDown(*shape_); });
}

}  // namespace zorvel
