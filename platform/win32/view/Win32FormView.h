#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/view/Win32FocusKeeper.h"
#include "platform/win32/view/Win32PaintedView.h"
#include "ui/Form1.h"

namespace zorvel {

// The main window's controls, built from the control table alone: one native window
// per control, bound to the form's control object both ways. The form's window hands
// over the messages its controls send (through ChildMessage) and a new resolution
// (through Layout).
class Win32FormView {
 public:
  Win32FormView(HWND client, TForm1& form, TViewContext context);
  ~Win32FormView();
  Win32FormView(const Win32FormView&) = delete;
  Win32FormView& operator=(const Win32FormView&) = delete;

  void Build(int dpi);
  void Layout(int dpi);
  // True when the message was a control's and has been answered with `result`.
  bool ChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // The native window of a control of the table, null when it has none.
  HWND Window(const std::string& name) const;

 private:
  std::unique_ptr<Win32ControlView> MakeView(const TControlSpec& row);
  std::function<void()> ClickOf(const std::string& name);
  Win32PaintedView* BackdropOf(const TControlSpec& row) const;
  HWND ParentOf(const TControlSpec& row) const;
  void AddHints();
  Win32ControlView* ViewOf(HWND window) const;

  HWND client_;
  TForm1& form_;
  TViewContext context_;
  TDpiScale scale_;
  std::vector<std::unique_ptr<Win32ControlView>> views_;
  std::map<std::string, Win32ControlView*> byName_;
  std::map<HWND, Win32ControlView*> byWindow_;
  std::set<HWND> handCursor_;
  HWND tooltips_ = nullptr;
  Win32FocusKeeper focus_;
};

}  // namespace zorvel
