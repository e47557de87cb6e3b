/*
 * Builds a modal dialog from the rows of a control table and runs it together with a form object.
 * Memo and button rows become widgets, and the finished dialog is kept for later showings. Each
 * showing centres the dialog, tells the form it is shown, blocks until the dialog closes and then
 * calls the form's button handler.
 */
#include "platform/linux/view/QtAboutWindow.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/graphics/QtFonts.h"
#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtDialogKeys.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

QString MemoText() {
  QStringList lines;
  for (const std::string& line : TForm2::MemoLines()) lines << QString::fromStdString(line);
  return lines.join(QLatin1Char('\n'));
}

void Place(QWidget& widget, const TControlSpec& row) {
  widget.setGeometry(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height);
}

// The caller names the palette roles because a text field paints with Base and Text, a push button
// with Button and ButtonText. A row without a colour or a font keeps what the widget already has.
void Colour(QWidget& widget, const TControlSpec& row, QPalette::ColorRole back, QPalette::ColorRole text) {
  QPalette palette = widget.palette();
  if (row.Color) palette.setColor(back, ToQColor(*row.Color));
  if (row.Font) palette.setColor(text, ToQColor(row.Font->Color));
  widget.setPalette(palette);
  if (row.Font) widget.setFont(ToQFont(*row.Font, nullptr));
}

QWidget* MakeMemo(QDialog& dialog, const TControlSpec& row) {
  auto* memo = new QPlainTextEdit(&dialog);
  memo->setPlainText(MemoText());
  memo->setReadOnly(row.ReadOnly);
  // Read-only still lets the user select and copy.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setLineWrapMode(row.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const Qt::ScrollBarPolicy bars = row.ScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  memo->setHorizontalScrollBarPolicy(bars);
  memo->setVerticalScrollBarPolicy(bars);
  Colour(*memo, row, QPalette::Base, QPalette::Text);
  return memo;
}

QWidget* MakeButton(QDialog& dialog, const TControlSpec& row) {
  auto* button = new QPushButton(QString::fromStdString(row.Caption), &dialog);
  Colour(*button, row, QPalette::Button, QPalette::ButtonText);
  const QPixmap glyph = FormPicture(row.Picture);
  button->setIcon(QIcon(glyph));
  button->setIconSize(glyph.size());
  // Enter presses it only when it has the focus, as the key rule says, not from the text.
  button->setAutoDefault(false);
  // Accepting only ends the dialog's loop; the form hears of it afterwards, in ShowModal.
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
  return button;
}

std::unique_ptr<QDialog> BuildDialog(QWidget* parent) {
  const TFormSpec& table = AboutFormTable();
  // CustomizeWindowHint turns off the default title bar hints, so just the ones listed here are
  // asked for.
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setWindowTitle(QString::fromStdString(table.Caption));
  dialog->setFixedSize(table.ClientWidth, table.ClientHeight);
  dialog->setFont(ToQFont(table.Font, nullptr));
  for (const TControlSpec& row : table.Controls) {
    QWidget* widget = nullptr;
    if (row.Kind == TControlKind::Memo) widget = MakeMemo(*dialog, row);
    if (row.Kind == TControlKind::BitBtn) widget = MakeButton(*dialog, row);
    // Rows of other kinds leave the pointer null and get no widget.
    if (widget) Place(*widget, row);
  }
  QtDialogKeys::Install(*dialog);
  return dialog;
}

}  // namespace

QtAboutWindow::QtAboutWindow(QWidget* mainWindow) : mainWindow_(mainWindow) {}

// Defined here, where QDialog is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
QtAboutWindow::~QtAboutWindow() = default;

void QtAboutWindow::Create() {
  if (!dialog_) dialog_ = BuildDialog(mainWindow_);
}

void QtAboutWindow::ShowModal() {
  Create();
  const QRect over =
      mainWindow_ && mainWindow_->isVisible() ? mainWindow_->frameGeometry() : dialog_->screen()->availableGeometry();
  // A 300 by 200 dialog over a main window at 100,100 of 800 by 600 lands at 350,300.
  dialog_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog_->frameSize(), over).topLeft());
  form_.Show();
  dialog_->exec();
  // Runs after the button and the close box alike, so the form gets the same closing call either
  // way.
  form_.BitBtn1Click();
}

}  // namespace zorvel
