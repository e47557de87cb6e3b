/*
 * Turns the main form's table into widgets: each row's kind selects a maker, and the widget it
 * returns is recorded by name so that later rows can be placed inside it. The key filter goes on
 * the window after the last widget is made.
 */
#include "platform/linux/view/QtFormView.h"

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "platform/linux/view/QtDialogKeys.h"

namespace zorvel {
namespace {

using TMaker = QWidget* (*)(TViewContext&, const TControlSpec&);

// A null maker means the row is skipped, so its name never enters Widgets.
TMaker MakerOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::Label:
      return MakeLabel;
    case TControlKind::GroupBox:
      return MakeGroupBox;
    case TControlKind::RadioGroup:
      return MakeRadioGroup;
    case TControlKind::CheckBox:
      return MakeCheckBox;
    case TControlKind::SpinEdit:
      return MakeSpinEdit;
    case TControlKind::ComboBox:
      return MakeComboBox;
    case TControlKind::Shape:
      return MakeShape;
    case TControlKind::Image:
      return MakeImage;
    case TControlKind::Panel:
      return MakePanel;
    case TControlKind::SpeedButton:
      return MakeSpeedButton;
    case TControlKind::BitBtn:
      return MakeBitBtn;
    default:
      // Menus, dialogs and the timer have no widget in the client area.
      return nullptr;
  }
}

}  // namespace

// Falls back to the client area when the named parent has no widget yet. A container's row must
// therefore come before the rows of its children.
QWidget* TViewContext::ParentOf(const TControlSpec& row) const {
  if (row.Parent.empty()) return Client;
  auto found = Widgets.find(row.Parent);
  return found != Widgets.end() ? found->second : Client;
}

void BuildMainFormView(QWidget& client, TForm1& form, THandlerRunner run) {
  // The context ends with this call, so a maker whose handlers live on copies Run into them
  // instead of holding on to the context.
  TViewContext view{[&form](std::string_view name) { return FindFormControl(form, name); },
                    form.ColorBoxes(),
                    form.Services().Errors,
                    MainFormTable(),
                    std::move(run),
                    &client,
                    {},
                    &form};
  for (const TControlSpec& row : view.Table.Controls) {
    TMaker make = MakerOf(row.Kind);
    if (!make) continue;
    QWidget* widget = make(view, row);
    widget->setObjectName(Utf8(row.Name));
    view.Widgets.emplace(row.Name, widget);
  }
  // The client area must already sit in its window here: window() of a parentless widget is that
  // widget itself.
  QtDialogKeys::Install(*client.window());
}

}  // namespace zorvel
