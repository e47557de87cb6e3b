// Radio groups and check boxes: a click changes the object, and the object's change
// shows at once, whoever made it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/RadioGroup.h"

namespace zorvel {
namespace {

constexpr int kItemLeft = 8;
constexpr int kGroupTitleMargins = 16;
constexpr int kSmallestPixelSize = 7;

// The caption's font made smaller until the button with its indicator fits the width.
void FitCaption(QAbstractButton& button, QFont font, int width) {
  button.setFont(font);
  while (button.sizeHint().width() > width && font.pixelSize() > kSmallestPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
    button.setFont(font);
  }
}

// The items share the box's inside under its title evenly, one column, as the designer
// arranged them.
void ArrangeItems(QGroupBox& group, const std::vector<QRadioButton*>& items) {
  if (items.empty()) return;
  group.ensurePolished();
  const QRect inside = group.contentsRect();
  const int itemHeight = inside.height() / static_cast<int>(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    QRadioButton* item = items[i];
    const int height = std::min(itemHeight, item->sizeHint().height());
    const int top = inside.top() + static_cast<int>(i) * itemHeight + (itemHeight - height) / 2;
    // Only the indicator and the caption take a click in Qt: no wider than they are.
    item->setGeometry(kItemLeft, top, std::min(item->sizeHint().width(), group.width() - kItemLeft - 2), height);
  }
}

}  // namespace

QWidget* MakeRadioGroup(TViewContext& view, const TControlSpec& row) {
  TRadioGroup& radio = FormObject<TRadioGroup>(view, row);
  auto* group = new QGroupBox(view.ParentOf(row));
  const QFont font = TableFont(view.Table, row);
  group->setFont(FitFont(font, Utf8(row.Caption), row.Place.Width - kGroupTitleMargins));
  group->setTitle(Utf8(row.Caption));
  PlaceWidget(*group, row);

  auto* buttons = new QButtonGroup(group);
  std::vector<QRadioButton*> items;
  for (size_t i = 0; i < row.Items.size(); ++i) {
    auto* item = new QRadioButton(Utf8(row.Items[i]), group);
    FitCaption(*item, font, row.Place.Width - kItemLeft - 2);
    buttons->addButton(item, static_cast<int>(i));
    items.push_back(item);
  }
  ArrangeItems(*group, items);
  ApplyCursorAndHint(*group, row);

  THandlerRunner run = view.Run;
  QObject::connect(buttons, &QButtonGroup::idClicked, group,
                   [run, &radio](int index) { run([&radio, index] { radio.SetItemIndex(index); }); });
  KeepInStep<QGroupBox>(radio, group, [buttons, &radio](QGroupBox& box) {
    box.setEnabled(radio.Enabled());
    // No item checked is a state of its own: an exclusive group cannot show it.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons()) button->setChecked(buttons->id(button) == radio.ItemIndex());
    buttons->setExclusive(true);
  });
  return group;
}

QWidget* MakeCheckBox(TViewContext& view, const TControlSpec& row) {
  TCheckBox& check = FormObject<TCheckBox>(view, row);
  auto* box = new QCheckBox(Utf8(row.Caption), view.ParentOf(row));
  FitCaption(*box, TableFont(view.Table, row), row.Place.Width);
  PlaceWidget(*box, row);
  ApplyCursorAndHint(*box, row);
  THandlerRunner run = view.Run;
  QObject::connect(box, &QCheckBox::clicked, box, [run, &check, box](bool checked) {
    run([&check, checked] { check.SetChecked(checked); });
    // The object has the last word, also when it kept its state.
    box->setChecked(check.Checked());
  });
  KeepInStep<QCheckBox>(check, box, [&check](QCheckBox& widget) {
    widget.setChecked(check.Checked());
    widget.setEnabled(check.Enabled());
  });
  return box;
}

}  // namespace zorvel
