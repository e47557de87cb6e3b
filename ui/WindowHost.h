#pragma once

namespace zorvel {

// The native main window and the message loop as the window's life needs them.
class IWindowHost {
 public:
  virtual ~IWindowHost() = default;
  // Centres the window on the screen and shows it (its first showing).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Ends the message loop once the running handler has returned.
  virtual void Terminate() = 0;
};

}  // namespace zorvel
