/*
 * Builds the about dialog from the form table and runs it modally. The dialog is made once, on the
 * first Create or ShowModal, and then reused. While it is open Qt handles the closing; form_ is
 * told before the dialog opens and again after it has closed.
 */
#include "platform/qt/QtAboutWindow.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/QtColors.h"
#include "platform/qt/QtFonts.h"
#include "ui/ControlTable.h"

namespace zorvel {
namespace {

QString MemoText() {
  QStringList lines;
  for (const std::string& line : TForm2::MemoLines()) lines << QString::fromStdString(line);
  return lines.join(QLatin1Char('\n'));
}

void Place(QWidget& widget, const TControlSpec& spec) {
  widget.setGeometry(spec.Place.Left, spec.Place.Top, spec.Place.Width, spec.Place.Height);
}

// Starts from the widget's present palette, so a colour or font the table leaves out stays as it
// was. The caller picks the roles because a text field and a button paint their background from
// different ones.
void Colour(QWidget& widget, const TControlSpec& spec, QPalette::ColorRole back, QPalette::ColorRole text) {
  QPalette palette = widget.palette();
  if (spec.Color) palette.setColor(back, ToQColor(*spec.Color));
  if (spec.Font) palette.setColor(text, ToQColor(spec.Font->Color));
  widget.setPalette(palette);
  if (spec.Font) widget.setFont(ToQFont(*spec.Font, nullptr));
}

QWidget* MakeMemo(QDialog& dialog, const TControlSpec& spec) {
  auto* memo = new QPlainTextEdit(&dialog);
  memo->setPlainText(MemoText());
  // This call sets the interaction flags itself, so the fuller set below has to come after it.
  memo->setReadOnly(spec.ReadOnly);
  // Read-only still lets the user select and copy.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setLineWrapMode(spec.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const Qt::ScrollBarPolicy bars = spec.ScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  memo->setHorizontalScrollBarPolicy(bars);
  memo->setVerticalScrollBarPolicy(bars);
  Colour(*memo, spec, QPalette::Base, QPalette::Text);
  return memo;
}

QWidget* MakeButton(QDialog& dialog, const TControlSpec& spec) {
  auto* button = new QPushButton(QString::fromStdString(spec.Caption), &dialog);
  Colour(*button, spec, QPalette::Button, QPalette::ButtonText);
  // The click just ends exec(); the form's own handler runs afterwards, in ShowModal.
  QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
  return button;
}

// The parent deletes the children it still has, so the returned pointer must be released before
// the parent is destroyed.
std::unique_ptr<QDialog> BuildDialog(QWidget* parent) {
  const TFormSpec& table = AboutFormTable();
  auto dialog = std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setWindowTitle(QString::fromStdString(table.Caption));
  dialog->setFixedSize(table.ClientWidth, table.ClientHeight);
  dialog->setFont(ToQFont(table.Font, nullptr));
  // A control of another kind leaves widget null and is skipped.
  for (const TControlSpec& spec : table.Controls) {
    QWidget* widget = nullptr;
    if (spec.Kind == TControlKind::Memo) widget = MakeMemo(*dialog, spec);
    if (spec.Kind == TControlKind::BitBtn) widget = MakeButton(*dialog, spec);
    if (widget) Place(*widget, spec);
  }
  return dialog;
}

}  // namespace

QtAboutWindow::QtAboutWindow(QWidget* mainWindow) : mainWindow_(mainWindow) {}

QtAboutWindow::~QtAboutWindow() = default;

void QtAboutWindow::Create() {
  if (!dialog_) dialog_ = BuildDialog(mainWindow_);
}

void QtAboutWindow::ShowModal() {
  Create();
  // Centres over the main window, or on the screen when that window is hidden or absent. A dialog
  // 300 wide over a window 800 wide at x = 100 lands at 100 + (800 - 300) / 2 = 350.
  const QRect over =
      mainWindow_ && mainWindow_->isVisible() ? mainWindow_->frameGeometry() : dialog_->screen()->availableGeometry();
  dialog_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog_->frameSize(), over).topLeft());
  form_.Show();
  dialog_->exec();
  // Runs however the dialog was closed, by the button or from the title bar.
  form_.BitBtn1Click();
}

}  // namespace zorvel
