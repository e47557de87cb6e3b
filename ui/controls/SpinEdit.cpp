/*
 * Parses, filters and steps the text of a number field. The text is the only state: Value() parses
 * it on each read, and SetValue() writes it back within the range.
 */
#include "ui/controls/SpinEdit.h"

#include <algorithm>
#include <charconv>

namespace zorvel {

bool ParseWholeNumber(const std::string& text, int& value) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  if (text[start] == '+') {
    ++start;
    // from_chars takes "-" but not "+"; a second sign after "+" is no number.
    if (start < text.size() && text[start] == '-') return false;
  }
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // The number must reach the end of the text: " +5" gives 5, while "12.5", "5 " and a number too
  // large for int are refused.
  return error == std::errc() && end == last;
}

bool SpinEditAcceptsChar(char32_t typed, char32_t decimalSeparator) {
  constexpr char32_t kEnter = U'\r';
  // Control characters such as Backspace pass; only Enter is held back.
  if (typed < U' ') return typed != kEnter;
  return (typed >= U'0' && typed <= U'9') || typed == U'+' || typed == U'-' || typed == decimalSeparator;
}

int SpinEditKeyStep(TStepKey key) {
  switch (key) {
    case TStepKey::Up:
      return 1;
    case TStepKey::Down:
      return -1;
    default:
      return 0;
  }
}

int SpinEditWheelStep(int notches, bool focused) { return focused ? notches : 0; }

TSpinEdit::TSpinEdit(std::string name, int minValue, int maxValue, int value)
    : TControl(std::move(name)), minValue_(minValue), maxValue_(maxValue), text_(std::to_string(value)) {}

int TSpinEdit::Value() const {
  int value = 0;
  return ParseWholeNumber(text_, value) ? value : minValue_;
}

void TSpinEdit::SetValue(int value) { Assign(text_, std::to_string(std::clamp(value, minValue_, maxValue_))); }

void TSpinEdit::Step(int delta) {
  // Widened so that stepping a huge typed value cannot overflow.
  long long stepped = static_cast<long long>(Value()) + delta;
  // In a range of 0 to 100, a typed 250 stepped by -1 becomes 249 and is then limited to 100.
  SetValue(static_cast<int>(std::clamp<long long>(stepped, minValue_, maxValue_)));
}

void TSpinEdit::TypeText(const std::string& text) { Assign(text_, text); }

// Rewrites the text from its own value: out of range goes to the nearest limit, and text that is
// no number becomes the minimum.
void TSpinEdit::LoseFocus() { SetValue(Value()); }

}  // namespace zorvel
