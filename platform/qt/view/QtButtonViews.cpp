// Buttons: the flat toggle buttons of the position pads, and the command buttons with
// their small pictures.
#include <QPushButton>
#include <QToolButton>

#include "platform/qt/view/QtControlLook.h"
#include "platform/qt/view/QtControlViews.h"
#include "ui/SpeedButton.h"

namespace zorvel {
namespace {

// Pixels withheld from the caption in addition to the glyph's own width.
constexpr int kGlyphAndMargins = 30;

void ShowCaptionAndGlyph(QAbstractButton& button, const TFormSpec& form, const TControlSpec& spec) {
  const QPixmap glyph = FormPicture(spec.Picture);
  if (!glyph.isNull()) {
    button.setIcon(QIcon(glyph));
    button.setIconSize(glyph.size());
  }
  const TFont font = EffectiveFont(form, spec);
  button.setText(Utf8(spec.Caption));
  // On a button 100 wide with a 16-pixel glyph the caption gets 100 - 16 - 30 = 54 pixels. A
  // missing glyph is a null pixmap of width 0, so only the constant is taken off.
  button.setFont(FitFont(TableFont(form, spec), button.text(), spec.Place.Width - glyph.width() - kGlyphAndMargins));
  SetTextColour(button, font.Color);
}

// Which handler a command button runs.
std::function<void()> CommandOf(TForm1& form, const std::string& name) {
  if (name == "SpeedButton1") return [&form] { form.SpeedButton1Click(); };
  if (name == "SpeedButton6") return [&form] { form.SpeedButton6Click(); };
  if (name == "BitBtn1") return [&form] { form.BitBtn1Click(); };
  return {};
}

void RunOnClick(QAbstractButton& button, const THandlerRunner& run, std::function<void()> command) {
  // CommandOf gives an empty function for a name it does not know; such a button stays
  // unconnected, as calling an empty std::function would throw.
  if (!command) return;
  // Both functions are captured by value, so the connection does not depend on the caller's
  // copies. The button as context ends it when the button is destroyed.
  QObject::connect(&button, &QAbstractButton::clicked, &button, [run, command] { run(command); });
}

// A pad's button: pressed, it stays down and releases the other of its group. The
// object decides, so a click on the button already down leaves it down.
QWidget* MakePositionButton(TViewContext& view, const TControlSpec& spec, TSpeedButton& object) {
  auto* button = new QToolButton(view.ParentOf(spec));
  button->setAutoRaise(spec.Flat);
  button->setCheckable(true);
  const QPixmap ball = FormPicture(spec.Picture);
  button->setIcon(QIcon(ball));
  button->setIconSize(ball.size());
  PlaceWidget(*button, spec);
  ApplyCursorAndHint(*button, spec);
  THandlerRunner run = view.Run;
  TForm1& form = view.Form;
  // Qt has already toggled the checkable button when clicked arrives, so the object's state is
  // copied back after the handler. Clicking a button that is down unchecks it in Qt, Down() is
  // still true, and setChecked restores it. setChecked does not emit clicked, so this cannot
  // recurse. The form and object are held by reference and must outlive the button.
  QObject::connect(button, &QToolButton::clicked, button, [run, &form, &object, button] {
    run([&form, &object] { form.ClickPositionButton(object); });
    button->setChecked(object.Down());
  });
  // The click handler above refreshes only the button clicked; a change made to the object by
  // other means, such as its release by the group, has to be shown through this update.
  KeepInStep<QToolButton>(object, button, [&object](QToolButton& w) {
    w.setChecked(object.Down());
    w.setEnabled(object.Enabled());
  });
  return button;
}

}  // namespace

// A name that finds a TSpeedButton in the form gives a checkable pad button bound to that object;
// any other result, null included, gives a plain button whose action depends on its name alone.
QWidget* MakeSpeedButton(TViewContext& view, const TControlSpec& spec) {
  if (auto* object = dynamic_cast<TSpeedButton*>(FindFormControl(view.Form, spec.Name))) {
    return MakePositionButton(view, spec, *object);
  }
  auto* button = new QToolButton(view.ParentOf(spec));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(spec.Flat);
  ShowCaptionAndGlyph(*button, view.Table, spec);
  PlaceWidget(*button, spec);
  ApplyCursorAndHint(*button, spec);
  RunOnClick(*button, view.Run, CommandOf(view.Form, spec.Name));
  return button;
}

QWidget* MakeBitBtn(TViewContext& view, const TControlSpec& spec) {
  auto* button = new QPushButton(view.ParentOf(spec));
  ShowCaptionAndGlyph(*button, view.Table, spec);
  PlaceWidget(*button, spec);
  ApplyCursorAndHint(*button, spec);
  RunOnClick(*button, view.Run, CommandOf(view.Form, spec.Name));
  return button;
}

}  // namespace zorvel
