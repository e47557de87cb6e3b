#pragma once
#include "platform/win32/view/Win32ControlView.h"

namespace zorvel {

// A control the program draws itself (colour boxes, panels, pictures, the flat and the
// picture buttons): a window of our own class that paints through Paint into an
// off-screen bitmap, so nothing flickers, and hands its mouse to the view.
class Win32PaintedView : public Win32ControlView {
 public:
  using Win32ControlView::Win32ControlView;

  void Create(HWND parent, const TDpiScale& scale) override;
  void Layout(const TDpiScale& scale) override;

  // The font the control shows now; the table's unless the control holds its own.
  virtual TFont CurrentFont() const { return SpecFont(); }
  // Draws the control into `dc`, whose origin is the control's top left.
  virtual void Paint(HDC dc, const RECT& client) = 0;

 protected:
  // Whether a press keeps the mouse until its release; a control whose press opens a
  // modal dialog must not, or the dialog would never get the mouse.
  virtual bool CapturesMouse() const { return true; }
  // Window styles beyond a child's: a tab stop, a container the Tab key goes into.
  virtual DWORD ExtraStyle() const { return 0; }
  virtual DWORD ExtraExStyle() const { return 0; }
  // The keyboard's messages, the focus's and the button messages; true when answered.
  virtual bool KeyMessage(UINT /*message*/, WPARAM /*wParam*/, LRESULT& /*result*/) { return false; }
  virtual void MouseDown() {}
  virtual void MouseMove() {}
  virtual void MouseUp(bool /*inside*/) {}
  virtual void MouseLost(bool /*byRelease*/) {}
  void Repaint() const;
  bool Pressed() const { return pressed_; }
  const TDpiScale& Scale() const { return scale_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintBuffered();

  bool pressed_ = false;
  bool releasing_ = false;
  TDpiScale scale_;
};

}  // namespace zorvel
