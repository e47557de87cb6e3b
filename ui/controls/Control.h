#pragma once
#include <string>
#include <utility>

#include "ui/controls/ChangeSignal.h"

namespace zorvel {

// What every control of a form has: its name in the form, whether it takes input, and
// the signal its view listens to. Controls are not copied: views hold on to them.
class TControl {
 public:
  explicit TControl(std::string name) : name_(std::move(name)) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  const std::string& Name() const { return name_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Assign(enabled_, enabled); }

  TChangeSignal Changed;

 protected:
  // Stores the value and tells the view, only when it really changes.
  template <typename T>
  bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    Changed.Notify();
    return true;
  }

 private:
  std::string name_;
  bool enabled_ = true;
};

}  // namespace zorvel
