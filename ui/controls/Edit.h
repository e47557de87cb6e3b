#pragma once
#include <string>

#include "ui/controls/Control.h"

namespace zorvel {

// A one-line text field; its text is UTF-8, as the user typed it.
class TEdit : public TControl {
 public:
  explicit TEdit(std::string name) : TControl(std::move(name)) {}
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { Assign(text_, text); }

 private:
  std::string text_;
};

}  // namespace zorvel
