#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace zorvel {

// Tells a native view that a control's state changed, so that it can bring its widget
// in step; the state itself stays in the control.
class TChangeSignal {
 public:
  using TSlot = std::function<void()>;
  void Subscribe(TSlot slot) { slots_.push_back(std::move(slot)); }
  void Notify() const {
    for (const auto& slot : slots_) slot();
  }

 private:
  std::vector<TSlot> slots_;
};

}  // namespace zorvel
