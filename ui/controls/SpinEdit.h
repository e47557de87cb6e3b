#pragma once
#include <string>

#include "ui/controls/Control.h"

namespace zorvel {

// A number field with up/down arrows. It holds the text as typed: the value read is
// that text as a whole number, or the minimum when it is not one. The range is applied
// when the value is stepped, set, or when the field loses the keyboard focus, so a value
// typed out of range is read as typed until then.
class TSpinEdit : public TControl {
 public:
  TSpinEdit(std::string name, int minValue, int maxValue, int value);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  const std::string& Text() const { return text_; }

  int Value() const;
  void SetValue(int value);  // limited to the range
  void Step(int delta);      // the arrows and arrow keys
  void TypeText(const std::string& text);
  void LoseFocus();

 private:
  int minValue_;
  int maxValue_;
  std::string text_;
};

// Whether a number field takes a typed character: digits, the signs, the locale's
// decimal separator and control characters such as Backspace; Enter is refused, and the
// view beeps for whatever is refused.
bool SpinEditAcceptsChar(char32_t typed, char32_t decimalSeparator);

// The keys that step a number field, and by how much: the arrow keys by one. The page
// keys step nothing, as the arrows are the only steps the field has.
enum class TStepKey { Up, Down, PageUp, PageDown };
int SpinEditKeyStep(TStepKey key);

// The mouse wheel steps only the field that has the keyboard focus, one per notch, so
// scrolling past a field never changes it.
int SpinEditWheelStep(int notches, bool focused);

// A whole decimal number with an optional sign after optional leading blanks, or
// nothing.
bool ParseWholeNumber(const std::string& text, int& value);

}  // namespace zorvel
