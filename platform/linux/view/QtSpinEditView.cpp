/*
 * Joins a Qt spin box to a TSpinEdit that owns the text and the stepping. User edits go to the
 * object through run_, and ShowObject copies the object's text back after a step, on losing focus
 * and whenever the object reports a change. Keys and wheel turns are first converted to step
 * counts, and a count of zero changes nothing.
 */
#include "platform/linux/view/QtSpinEditView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/linux/view/QtControlLook.h"
#include "platform/linux/view/QtControlViews.h"

namespace zorvel {
namespace {

char32_t DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  // Falls back to a full stop when the locale gives no separator; only the first code point is
  // used.
  return point.isEmpty() ? U'.' : point.toUcs4().value(0, U'.');
}

// Each typed character must pass; one refused character refuses the key.
bool AcceptsTyped(const QString& text) {
  const char32_t separator = DecimalSeparator();
  for (char32_t typed : text.toUcs4()) {
    if (!SpinEditAcceptsChar(typed, separator)) return false;
  }
  return true;
}

// Editing keys that are no typed character, though Qt gives them one.
bool IsTyping(const QKeyEvent& event) {
  if (event.text().isEmpty() || event.key() == Qt::Key_Delete) return false;
  // Shift is left out, so shifted characters are still checked, while shortcuts such as Ctrl+C
  // pass through to Qt.
  return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

std::optional<TStepKey> StepKeyOf(int key) {
  switch (key) {
    case Qt::Key_Up:
      return TStepKey::Up;
    case Qt::Key_Down:
      return TStepKey::Down;
    case Qt::Key_PageUp:
      return TStepKey::PageUp;
    case Qt::Key_PageDown:
      return TStepKey::PageDown;
    default:
      return std::nullopt;
  }
}

constexpr int kWheelNotch = 120;  // eighths of a degree

}  // namespace

QtSpinEdit::QtSpinEdit(TSpinEdit& edit, THandlerRunner run, QWidget* parent)
    : QAbstractSpinBox(parent), edit_(edit), run_(std::move(run)) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  // Not WheelFocus: a wheel turned over the field while scrolling past it must not
  // give it the focus, and with it the step.
  setFocusPolicy(Qt::StrongFocus);
  // textEdited fires for the user's edits but not for setText, so ShowObject does not send its own
  // text back to the object.
  connect(lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { run_([this, typed = text.toStdString()] { edit_.TypeText(typed); }); });
}

void QtSpinEdit::ShowObject() {
  const QString text = Utf8(edit_.Text());
  // Setting an equal text would still move the caret and drop the selection, for instance after
  // each typed character.
  if (lineEdit()->text() == text) return;
  const int caret = lineEdit()->cursorPosition();
  lineEdit()->setText(text);
  // The caret is held within the new text: at position 3 in "100", it goes to 2 when the text
  // becomes "99".
  lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void QtSpinEdit::stepBy(int steps) {
  run_([this, steps] { edit_.Step(steps); });
  ShowObject();
}

// Both arrows stay enabled at any value; what a step does at a limit is left to the object.
QAbstractSpinBox::StepEnabled QtSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void QtSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<TStepKey> key = StepKeyOf(event->key())) {
    // A stepping key is consumed even when its step is 0, so the base class does not apply a step
    // of its own.
    if (const int steps = SpinEditKeyStep(*key)) stepBy(steps);
    event->accept();
    return;
  }
  if (IsTyping(*event) && !AcceptsTyped(event->text())) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void QtSpinEdit::wheelEvent(QWheelEvent* event) {
  // Integer division drops partial notches: a delta of 240 gives 2, -120 gives -1 and 60 gives 0.
  const int steps = SpinEditWheelStep(event->angleDelta().y() / kWheelNotch, hasFocus());
  if (steps == 0) {
    event->ignore();  // the window behind scrolls instead
    return;
  }
  stepBy(steps);
  event->accept();
}

void QtSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  run_([this] { edit_.LoseFocus(); });
  // Losing the focus may change the object's text, so the field is refreshed after the object has
  // been told.
  ShowObject();
}

QWidget* MakeSpinEdit(TViewContext& view, const TControlSpec& row) {
  // Throws std::logic_error if the form has no TSpinEdit under this name.
  TSpinEdit& edit = FormObject<TSpinEdit>(view, row);
  auto* widget = new QtSpinEdit(edit, view.Run, view.ParentOf(row));
  widget->setFont(TableFont(view.Table, row));
  PlaceWidget(*widget, row);
  ApplyCursorAndHint(*widget, row);
  KeepInStep<QtSpinEdit>(edit, widget, [&edit](QtSpinEdit& w) {
    w.ShowObject();
    w.setEnabled(edit.Enabled());
  });
  return widget;
}

}  // namespace zorvel
