/*
 * Builds a dialog from its control table and ties the widgets to a TForm3, which holds the state
 * and makes the decisions. Changes run both ways: Qt signals write into the form's controls or
 * call its handlers, and KeepInStep refreshes a widget from its control. The widgets are made
 * once, at the first showing. Closing starts in the form: when it is no longer visible, its
 * Changed event ends the dialog's loop, and ShowModal then copies the settings out if they were
 * accepted.
 */
#include "platform/linux/view/QtCalendarsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <functional>

#include "platform/linux/graphics/QtFonts.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

// Esc and the close box reach the form as Cancel; the form decides when the window goes.
class TCalendarsDialog : public QDialog {
 public:
  TCalendarsDialog(QWidget* parent, TForm3& form)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
        form_(form) {}
  // QDialog::reject is not called, so the dialog stays open until the Changed subscription in
  // Create calls done.
  void reject() override { form_.ButtonCancelClick(); }

 private:
  // Borrowed from the window, which declares its form before the dialog and so destroys it after
  // the dialog.
  TForm3& form_;
};

void FollowEnabled(TControl& control, QWidget* widget) {
  KeepInStep<QWidget>(control, widget, [&control](QWidget& w) { w.setEnabled(control.Enabled()); });
}

QWidget* MakeList(QDialog& dialog, const TControlSpec& row, TListView& list, TForm3& form) {
  auto* view = new QTreeWidget(&dialog);
  view->setRootIsDecorated(false);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setAllColumnsShowFocus(true);
  QStringList headers;
  for (const TListColumn& column : row.Columns) headers << Utf8(column.Caption);
  view->setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(row.Columns.size()); ++i) view->setColumnWidth(i, row.Columns[i].Width);
  KeepInStep<QTreeWidget>(list, view, [&list](QTreeWidget& w) {
    // Clearing and refilling would emit itemSelectionChanged, and the form would take the passing
    // empty selection for a choice of the user.
    const QSignalBlocker quiet(w);
    w.clear();
    for (const TListView::TRow& cells : list.Rows()) {
      QStringList texts;
      for (const std::string& cell : cells) texts << Utf8(cell);
      auto* item = new QTreeWidgetItem(&w, texts);
      // The tooltip shows in full what the column width cuts off; value() gives an empty string
      // when the row has fewer cells.
      item->setToolTip(1, texts.value(1));
      item->setToolTip(2, texts.value(2));
    }
    const int index = list.ItemIndex();
    w.setCurrentItem(index >= 0 ? w.topLevelItem(index) : nullptr);
    if (index < 0) w.clearSelection();
  });
  // The selection signal, unlike a click, also reports moves made with the keyboard. An empty
  // selection reaches the form as -1.
  QObject::connect(view, &QTreeWidget::itemSelectionChanged, view, [view, &form] {
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    form.ListView1Click(selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.constFirst()));
  });
  return view;
}

QWidget* MakeCombo(QDialog& dialog, const TControlSpec& row, TForm3& form) {
  auto* box = new QComboBox(&dialog);
  for (const std::string& item : row.Items) box->addItem(Utf8(item));
  KeepInStep<QComboBox>(form.ComboRole, box, [&form](QComboBox& w) {
    const QSignalBlocker quiet(w);
    w.setCurrentIndex(form.ComboRole.ItemIndex());
    w.setEnabled(form.ComboRole.Enabled());
  });
  // activated fires for choices of the user only, so an index set from the form does not come back
  // here. The control gets the new index first, so that the handler finds it there.
  QObject::connect(box, &QComboBox::activated, box, [&form](int index) {
    form.ComboRole.SetItemIndex(index);
    form.ComboRoleChange();
  });
  return box;
}

QWidget* MakeEdit(QDialog& dialog, TForm3& form) {
  auto* edit = new QLineEdit(&dialog);
  KeepInStep<QLineEdit>(form.EditAddress, edit, [&form](QLineEdit& w) {
    // Setting text moves the caret to the end even when the text is the same. Without this test,
    // an echo of a character typed in the middle of an address would make the caret jump.
    if (w.text() != Utf8(form.EditAddress.Text())) w.setText(Utf8(form.EditAddress.Text()));
  });
  // textEdited, unlike textChanged, stays silent for setText, so text coming from the form is not
  // written back to it.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&form](const QString& text) { form.EditAddress.SetText(text.toStdString()); });
  return edit;
}

QWidget* MakeCheckBox(QDialog& dialog, const TControlSpec& row, TForm3& form) {
  auto* box = new QCheckBox(Utf8(row.Caption), &dialog);
  // A check box row has to name a TCheckBox of the form; for a control of another type the
  // reference cast throws std::bad_cast.
  auto& check = dynamic_cast<TCheckBox&>(*form.FindControl(row.Name));
  KeepInStep<QCheckBox>(check, box, [&check](QCheckBox& w) {
    // toggled fires for setChecked too, so it is held back while the form's state is shown.
    const QSignalBlocker quiet(w);
    w.setChecked(check.Checked());
  });
  QObject::connect(box, &QCheckBox::toggled, box, [&form, &check](bool on) {
    check.SetChecked(on);
    // CheckAgenda alone has a handler to call, after its new state is stored; for the others
    // storing the state is enough.
    if (&check == &form.CheckAgenda) form.CheckAgendaClick();
  });
  return box;
}

// A name not listed here falls through to Cancel, so a button added to the table needs a line of
// its own.
std::function<void()> ClickOf(TForm3& form, const std::string& name) {
  if (name == "ButtonAddFile") return [&form] { form.ButtonAddFileClick(); };
  if (name == "ButtonRemove") return [&form] { form.ButtonRemoveClick(); };
  if (name == "ButtonUp") return [&form] { form.ButtonUpClick(); };
  if (name == "ButtonDown") return [&form] { form.ButtonDownClick(); };
  if (name == "ButtonAddAddress") return [&form] { form.ButtonAddAddressClick(); };
  if (name == "ButtonOk") return [&form] { form.ButtonOkClick(); };
  return [&form] { form.ButtonCancelClick(); };
}

QWidget* MakeButton(QDialog& dialog, const TControlSpec& row, TForm3& form) {
  auto* button = new QPushButton(Utf8(row.Caption), &dialog);
  button->setDefault(row.Default);
  QObject::connect(button, &QPushButton::clicked, button, ClickOf(form, row.Name));
  return button;
}

// Returns null for a kind it does not make, and Create then skips the row. The widgets come back
// without a place, which Create sets from the table.
QWidget* MakeWidget(QDialog& dialog, const TControlSpec& row, TForm3& form) {
  switch (row.Kind) {
    case TControlKind::Label: {
      auto* label = new QLabel(Utf8(row.Caption), &dialog);
      if (row.Font) label->setFont(ToQFont(*row.Font, nullptr));
      label->setWordWrap(row.WordWrap);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case TControlKind::ListView:
      return MakeList(dialog, row, form.ListView1, form);
    case TControlKind::ComboBox:
      return MakeCombo(dialog, row, form);
    case TControlKind::Edit:
      return MakeEdit(dialog, form);
    case TControlKind::CheckBox:
      return MakeCheckBox(dialog, row, form);
    case TControlKind::Button:
      return MakeButton(dialog, row, form);
    default:
      return nullptr;
  }
}

// The main window's own views place themselves.
QWidget* MakeAsOnTheMainWindow(TViewContext& view, const TControlSpec& row) {
  // Create comes here only for rows that ShownAsOnTheMainWindow accepts; a kind without a case of
  // its own is made as a combo box.
  switch (row.Kind) {
    case TControlKind::Shape:
      return MakeShape(view, row);
    case TControlKind::Panel:
      return MakePanel(view, row);
    case TControlKind::Image:
      return MakeImage(view, row);
    case TControlKind::SpinEdit:
      return MakeSpinEdit(view, row);
    default:
      return MakeComboBox(view, row);
  }
}

}  // namespace

QtCalendarsWindow::QtCalendarsWindow(QWidget* mainWindow, TForm3Services services)
    : mainWindow_(mainWindow), errors_(services.Errors), form_(std::move(services)) {}

// Errors are caught here because Qt does not support exceptions thrown through its signal
// delivery.
void QtCalendarsWindow::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(errors_, error);
  }
}

QtCalendarsWindow::~QtCalendarsWindow() = default;

void QtCalendarsWindow::Create() {
  // A second pass would subscribe to the form again and replace the dialog that Dialog() has
  // handed out.
  if (dialog_) return;
  const TFormSpec& table = CalendarsFormTable();
  dialog_ = std::make_unique<TCalendarsDialog>(mainWindow_, form_);
  dialog_->setWindowTitle(Utf8(table.Caption));
  dialog_->setFixedSize(table.ClientWidth, table.ClientHeight);
  dialog_->setFont(ToQFont(table.Font, nullptr));
  TViewContext view{[this](std::string_view name) { return form_.FindControl(std::string(name)); },
                    form_.ColorBoxes(),
                    errors_,
                    table,
                    [this](const std::function<void()>& handler) { Run(handler); },
                    dialog_.get(),
                    {}};
  for (const TControlSpec& row : table.Controls) {
    if (ShownAsOnTheMainWindow(row)) {
      QWidget* widget = MakeAsOnTheMainWindow(view, row);
      widget->setObjectName(Utf8(row.Name));
      view.Widgets.emplace(row.Name, widget);
      continue;
    }
    QWidget* widget = MakeWidget(*dialog_, row, form_);
    if (widget == nullptr) continue;
    // ShowModal finds the list by this name.
    widget->setObjectName(Utf8(row.Name));
    widget->setGeometry(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height);
    if (TControl* control = form_.FindControl(row.Name)) FollowEnabled(*control, widget);
  }
  // The form outlives the dialog, so the subscription holds a QPointer, which turns null once the
  // dialog is destroyed.
  QPointer<QDialog> dialog(dialog_.get());
  form_.Changed.Subscribe([this, dialog] {
    // Only a dialog still on screen is closed, so further changes of a hidden form do not call
    // done again.
    if (dialog && !form_.Visible() && dialog->isVisible())
      dialog->done(form_.Accepted() ? QDialog::Accepted : QDialog::Rejected);
  });
}

bool QtCalendarsWindow::ShowModal(TCalendarsSettings& settings) {
  Create();
  // The form has to be visible before exec starts: with a hidden form, the first Changed event
  // would close the dialog at once.
  form_.Show(settings);
  const QRect over =
      mainWindow_ && mainWindow_->isVisible() ? mainWindow_->frameGeometry() : dialog_->screen()->availableGeometry();
  dialog_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog_->frameSize(), over).topLeft());
  dialog_->findChild<QWidget*>(QStringLiteral("ListView1"))->setFocus();
  dialog_->exec();
  // A window the system took away without a word counts as cancelled.
  if (form_.Visible()) form_.ButtonCancelClick();
  if (!form_.Accepted()) return false;
  // The caller's settings are written only here, so a cancelled dialog leaves them as they were.
  settings = form_.Settings();
  return true;
}

}  // namespace zorvel
