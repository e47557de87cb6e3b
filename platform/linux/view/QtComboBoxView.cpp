// The frame choosers: drop-down lists whose edit part takes typing.
#include <QComboBox>
#include <QLineEdit>

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/controls/ComboBox.h"

namespace zorvel {
namespace {

// Shows the object's selection. With none (typing dropped it), the edit part is left
// alone: setting its text again would move the caret to the end and forget the undo
// history at each typed character.
void ShowSelection(QComboBox& widget, const TComboBox& combo) {
  if (combo.ItemIndex() < 0 || widget.currentIndex() == combo.ItemIndex()) return;
  widget.setCurrentIndex(combo.ItemIndex());
}

}  // namespace

QWidget* MakeComboBox(TViewContext& view, const TControlSpec& row) {
  TComboBox& combo = FormObject<TComboBox>(view, row);
  auto* widget = new QComboBox(view.ParentOf(row));
  widget->setEditable(row.Editable);
  // Typed text is only text: it never becomes an item, nor completes to one.
  widget->setInsertPolicy(QComboBox::NoInsert);
  if (row.Editable) widget->setCompleter(nullptr);
  for (const std::string& item : row.Items) widget->addItem(Utf8(item));
  widget->setFont(TableFont(view.Table, row));
  PlaceWidget(*widget, row);
  ApplyCursorAndHint(*widget, row);
  widget->setCurrentIndex(-1);
  widget->setEditText(Utf8(row.Caption));

  THandlerRunner run = view.Run;
  QObject::connect(widget, &QComboBox::activated, widget,
                   [run, &combo](int index) { run([&combo, index] { combo.SetItemIndex(index); }); });
  if (QLineEdit* edit = widget->lineEdit()) {
    QObject::connect(edit, &QLineEdit::textEdited, widget, [run, &combo] { run([&combo] { combo.TypeText(); }); });
  }
  KeepInStep<QComboBox>(combo, widget, [&combo](QComboBox& w) {
    ShowSelection(w, combo);
    w.setEnabled(combo.Enabled());
  });
  return widget;
}

}  // namespace zorvel
