#pragma once
#include <functional>

#include "ui/Form1.h"
#include "ui/WindowHost.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

// The main window's life from its creation to the end of the message loop. The form
// closes through this object (it is the form's window host), so that a close while the
// window is being created only hides it, and a close of the main window ends the loop.
class TProgramLifecycle : public IWindowHost {
 public:
  TProgramLifecycle(IWindowHost& window, IMessageBox& errors) : window_(window), errors_(errors) {}

  // Runs a handler as the message loop does: an error that escapes it is reported in
  // the error box and the program goes on.
  void RunHandler(const std::function<void()>& handler);

  // FormCreate on the window built with its form defaults; an error skips the rest of
  // it. Then the window becomes the main window.
  void CreateMainForm(TForm1& form);
  // The first showing: the bounds are set (FormCanResize), then the window is shown
  // unless the program has already been told to end.
  void ShowMainForm(TForm1& form);

  bool Terminated() const { return terminated_; }

  void Show() override { window_.Show(); }
  void Hide() override { window_.Hide(); }
  void Terminate() override;

 private:
  IWindowHost& window_;
  IMessageBox& errors_;
  bool terminated_ = false;
};

}  // namespace zorvel
