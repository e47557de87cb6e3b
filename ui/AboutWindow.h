#pragma once

namespace zorvel {

// The platform's view of the about window; it shows TForm2 and returns when it closes.
class IAboutWindow {
 public:
  virtual ~IAboutWindow() = default;
  virtual void ShowModal() = 0;
};

}  // namespace zorvel
