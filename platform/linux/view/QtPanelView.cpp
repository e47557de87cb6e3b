// Panels: the font panels, which show their caption in the font they carry, the sunken
// frames of the eyedroppers and the preview.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/graphics/QtFonts.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/controls/Panel.h"

namespace zorvel {
namespace {

// One bevel ring: light above and left, dark below and right for a raised one.
void DrawBevel(QPainter& painter, QRect& area, TBevelCut cut, int width, const QPalette& palette) {
  // The area stays whole without a cut, leaving its full space to the next ring or the caption.
  if (cut == TBevelCut::None) return;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor& topLeft = cut == TBevelCut::Raised ? light : dark;
  const QColor& bottomRight = cut == TBevelCut::Raised ? dark : light;
  // Each pass draws a frame one pixel wide and shrinks the caller's area by it: a width of 2 turns
  // 100 by 40 into 96 by 36. The bottom and right edges come last and so own the corners they
  // share with the top and left ones.
  for (int i = 0; i < width; ++i) {
    painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
    painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
    painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
    area.adjust(1, 1, -1, -1);
  }
}

// Paints a table row's bevels and caption, and reports presses to a handler if one is set. The
// caption's font and colour come from outside and may change while the panel is shown.
class QtPanelWidget : public QWidget {
 public:
  QtPanelWidget(const TControlSpec& row, QWidget* parent) : QWidget(parent), row_(row) {}

  void SetCaptionFont(const QFont& font, const QColor& colour) {
    font_ = font;
    colour_ = colour;
    update();
  }
  std::function<void()> Pressed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect area = rect();
    // The order matters: the outer ring shrinks the area, the inner ring is drawn within what is
    // left, and the caption gets the rest.
    DrawBevel(painter, area, row_.BevelOuter, row_.BevelWidth, palette());
    DrawBevel(painter, area, row_.BevelInner, row_.BevelWidth, palette());
    if (row_.Caption.empty()) return;
    painter.setFont(font_);
    painter.setPen(colour_);
    const int align = row_.Alignment == TTextAlign::Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    painter.drawText(area, align, Utf8(row_.Caption));
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Without a handler the base class leaves the press unaccepted, so it goes on to the parent
    // widget.
    if (!Pressed) {
      QWidget::mousePressEvent(event);
      return;
    }
    Pressed();
    event->accept();
  }

 private:
  // Held by reference: the table's row must outlive the widget.
  const TControlSpec& row_;
  QFont font_;
  QColor colour_;
};

}  // namespace

QWidget* MakePanel(TViewContext& view, const TControlSpec& row) {
  auto* panel = new QtPanelWidget(row, view.ParentOf(row));
  PlaceWidget(*panel, row);
  ApplyCursorAndHint(*panel, row);
  // The table's font is applied first, so a panel that returns early below still has a font and
  // colour for its caption.
  const TFont tableFont = EffectiveFont(view.Table, row);
  panel->SetCaptionFont(ToQFont(tableFont, nullptr), ToQColor(tableFont.Color));
  auto* object = dynamic_cast<TPanel*>(view.Find(row.Name));
  if (!object || !view.MainForm) return panel;

  THandlerRunner run = view.Run;
  TForm1& form = *view.MainForm;
  // Copies the runner and the object's pointer, since the view context is gone by the time of a
  // press; form and object must outlive the panel.
  panel->Pressed = [run, &form, object] { run([&form, object] { form.FontPanelMouseDown(*object); }); };
  // The caption stays inside the panel whatever face and size are chosen.
  const int room = row.Place.Width - 2 * (row.BevelWidth + 2);
  // The room leaves the bevel width plus 2 pixels free on each side: a width of 200 with a bevel
  // of 1 gives 194. Fitting starts from the object's own font each time, not from the last fitted
  // one, so a caption once reduced can grow again.
  KeepInStep<QtPanelWidget>(*object, panel, [object, room, caption = Utf8(row.Caption)](QtPanelWidget& w) {
    w.SetCaptionFont(FitFont(ToQFont(object->Font(), nullptr), caption, room), ToQColor(object->Font().Color));
  });
  return panel;
}

}  // namespace zorvel
