// Colour boxes and the shadows beneath them.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/controls/Shape.h"

namespace zorvel {
namespace {

// A rectangle filled with a brush colour, with a one-pixel black outline or none.
class QtShapeWidget : public QWidget {
 public:
  QtShapeWidget(TColor brush, TPenKind pen, QWidget* parent) : QWidget(parent), brush_(brush), pen_(pen) {}

  void SetBrush(TColor brush) {
    brush_ = brush;
    update();
  }
  std::function<void()> Pressed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(brush_));
    if (pen_ == TPenKind::Clear) return;
    // The outline lies on the box's own outermost pixels, one logical pixel wide.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (Pressed) Pressed();
    event->accept();
  }

 private:
  TColor brush_;
  TPenKind pen_;
};

}  // namespace

QWidget* MakeShape(TViewContext& view, const TControlSpec& row) {
  auto* shape = new QtShapeWidget(row.BrushColor, row.Pen, view.ParentOf(row));
  PlaceWidget(*shape, row);
  ApplyCursorAndHint(*shape, row);
  // Shadows have no object: only the colour boxes carry a setting.
  auto* box = dynamic_cast<TShape*>(view.Find(row.Name));
  if (!box) return shape;
  THandlerRunner run = view.Run;
  TColorBoxes& colors = view.Colors;
  shape->Pressed = [run, &colors, box] { run([&colors, box] { colors.BoxMouseDown(*box); }); };
  KeepInStep<QtShapeWidget>(*box, shape, [box](QtShapeWidget& w) { w.SetBrush(box->BrushColor()); });
  return shape;
}

}  // namespace zorvel
