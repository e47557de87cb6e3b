// Labels and group boxes: they hold no setting and run no handler.
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "platform/qt/view/QtControlLook.h"
#include "platform/qt/view/QtControlViews.h"

namespace zorvel {
namespace {

// The frame's corners and the space before the title.
constexpr int kGroupTitleMargins = 16;

}  // namespace

QWidget* MakeLabel(TViewContext& view, const TControlSpec& spec) {
  auto* label = new QLabel(Utf8(spec.Caption), view.ParentOf(spec));
  const int room = spec.AutoSize ? RoomToTheRight(view.Table, spec) : spec.Place.Width;
  const TFont font = EffectiveFont(view.Table, spec);
  label->setFont(FitFont(TableFont(view.Table, spec), label->text(), room));
  SetTextColour(*label, font.Color);
  PlaceWidget(*label, spec);
  if (spec.AutoSize) label->resize(std::max(spec.Place.Width, label->sizeHint().width()), spec.Place.Height);
  label->setAlignment(spec.Alignment == TTextAlign::Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  ApplyCursorAndHint(*label, spec);
  return label;
}

QWidget* MakeGroupBox(TViewContext& view, const TControlSpec& spec) {
  auto* group = new QGroupBox(view.ParentOf(spec));
  QFont font = TableFont(view.Table, spec);
  // The title is drawn in the box's own font; its children get the table's font each.
  group->setFont(FitFont(font, Utf8(spec.Caption), spec.Place.Width - kGroupTitleMargins));
  group->setTitle(Utf8(spec.Caption));
  PlaceWidget(*group, spec);
  ApplyCursorAndHint(*group, spec);
  return group;
}

}  // namespace zorvel
