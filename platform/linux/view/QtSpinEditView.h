#pragma once
#include <QAbstractSpinBox>

#include "platform/linux/view/QtViewContext.h"
#include "ui/controls/SpinEdit.h"

namespace zorvel {

// A number field whose text is the object's: typed text stays as typed, also out of
// range, until the field loses the focus; the arrows step through the object, and a
// refused character beeps. Keys and the wheel step it as the number fields' rule says.
class QtSpinEdit : public QAbstractSpinBox {
 public:
  QtSpinEdit(TSpinEdit& edit, THandlerRunner run, QWidget* parent);

  // Brings the text in step with the object's, keeping the caret where it was.
  void ShowObject();

 protected:
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TSpinEdit& edit_;
  THandlerRunner run_;
};

}  // namespace zorvel
