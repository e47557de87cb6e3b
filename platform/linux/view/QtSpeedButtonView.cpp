// Buttons: the flat toggle buttons of the position pads, and the command buttons with
// their small pictures.
#include <QPushButton>
#include <QToolButton>

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"
#include "ui/controls/SpeedButton.h"

namespace zorvel {
namespace {

constexpr int kGlyphAndMargins = 30;

// Sets the picture, caption, font and text colour that both kinds of command button share. Without
// a picture the glyph's width is 0, so the caption gets that room too.
void ShowCaptionAndGlyph(QAbstractButton& button, const TFormSpec& form, const TControlSpec& row) {
  const QPixmap glyph = FormPicture(row.Picture);
  if (!glyph.isNull()) {
    button.setIcon(QIcon(glyph));
    button.setIconSize(glyph.size());
  }
  const TFont font = EffectiveFont(form, row);
  button.setText(Utf8(row.Caption));
  // The text must be set before this, as the fit measures button.text(). A button 100 wide with a
  // 16-pixel glyph leaves 100 - 16 - 30 = 54 for the caption.
  button.setFont(FitFont(TableFont(form, row), button.text(), row.Place.Width - glyph.width() - kGlyphAndMargins));
  SetTextColour(button, font.Color);
}

void RunOnClick(QAbstractButton& button, const THandlerRunner& run, std::function<void()> command) {
  // An entry without a command gets no connection, so clicking it does nothing.
  if (!command) return;
  QObject::connect(&button, &QAbstractButton::clicked, &button, [run, command] { run(command); });
}

// A pad's button: pressed, it stays down and releases the other of its group. The
// object decides, so a click on the button already down leaves it down.
QWidget* MakePositionButton(TViewContext& view, const TControlSpec& row, TSpeedButton& object) {
  auto* button = new QToolButton(view.ParentOf(row));
  button->setAutoRaise(row.Flat);
  button->setCheckable(true);
  const QPixmap ball = FormPicture(row.Picture);
  button->setIcon(QIcon(ball));
  button->setIconSize(ball.size());
  PlaceWidget(*button, row);
  ApplyCursorAndHint(*button, row);
  THandlerRunner run = view.Run;
  // MainForm is null by default and must be set before a pad's button is built.
  TForm1& form = *view.MainForm;
  QObject::connect(button, &QToolButton::clicked, button, [run, &form, &object, button] {
    run([&form, &object] { form.ClickPositionButton(object); });
    // Qt has already flipped the check mark when clicked arrives. Clicking a button that is down
    // unchecks it, and this line checks it again if the object is still down.
    button->setChecked(object.Down());
  });
  // This is also how a button comes up when another of its group is pressed: its object changes
  // and the widget follows. setChecked does not emit clicked, so the handler above is not run
  // again.
  KeepInStep<QToolButton>(object, button, [&object](QToolButton& w) {
    w.setChecked(object.Down());
    w.setEnabled(object.Enabled());
  });
  return button;
}

}  // namespace

QWidget* MakeSpeedButton(TViewContext& view, const TControlSpec& row) {
  // The form decides the kind: an entry backed by a TSpeedButton becomes a toggle, any other a
  // plain command button.
  if (auto* object = dynamic_cast<TSpeedButton*>(view.Find(row.Name))) {
    return MakePositionButton(view, row, *object);
  }
  auto* button = new QToolButton(view.ParentOf(row));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(row.Flat);
  ShowCaptionAndGlyph(*button, view.Table, row);
  PlaceWidget(*button, row);
  ApplyCursorAndHint(*button, row);
  RunOnClick(*button, view.Run, view.MainForm->CommandOf(row.Name));
  return button;
}

QWidget* MakeBitBtn(TViewContext& view, const TControlSpec& row) {
  auto* button = new QPushButton(view.ParentOf(row));
  ShowCaptionAndGlyph(*button, view.Table, row);
  PlaceWidget(*button, row);
  ApplyCursorAndHint(*button, row);
  RunOnClick(*button, view.Run, view.MainForm->CommandOf(row.Name));
  return button;
}

}  // namespace zorvel
