// Labels and group boxes: they hold no setting and run no handler.
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"

namespace zorvel {
namespace {

// The frame's corners and the space before the title.
constexpr int kGroupTitleMargins = 16;

}  // namespace

QWidget* MakeLabel(TViewContext& view, const TControlSpec& row) {
  auto* label = new QLabel(Utf8(row.Caption), view.ParentOf(row));
  const int room = row.AutoSize ? RoomToTheRight(view.Table, row) : row.Place.Width;
  const TFont font = EffectiveFont(view.Table, row);
  label->setFont(FitFont(TableFont(view.Table, row), label->text(), room));
  SetTextColour(*label, font.Color);
  PlaceWidget(*label, row);
  if (row.AutoSize) label->resize(std::max(row.Place.Width, label->sizeHint().width()), row.Place.Height);
  label->setAlignment(row.Alignment == TTextAlign::Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  ApplyCursorAndHint(*label, row);
  return label;
}

QWidget* MakeGroupBox(TViewContext& view, const TControlSpec& row) {
  auto* group = new QGroupBox(view.ParentOf(row));
  QFont font = TableFont(view.Table, row);
  // The title is drawn in the box's own font; its children get the table's font each.
  group->setFont(FitFont(font, Utf8(row.Caption), row.Place.Width - kGroupTitleMargins));
  group->setTitle(Utf8(row.Caption));
  PlaceWidget(*group, row);
  ApplyCursorAndHint(*group, row);
  return group;
}

}  // namespace zorvel
