#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "app/PreviewController.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32OwnerWindow.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "render/BitmapDevice.h"
#include "ui/PreviewWindow.h"

namespace zorvel {

// The live preview: a resizable window, owned by the main one, whose client area shows
// the newest render scaled to fit. Closing it (Esc, the close box) hides it and stops the
// renders; it is made once and kept, and opens again where the user left it.
class Win32PreviewWindow : public IPreviewWindow {
 public:
  Win32PreviewWindow(HINSTANCE instance, const TOwnerWindow& owner);
  ~Win32PreviewWindow() override;
  Win32PreviewWindow(const Win32PreviewWindow&) = delete;
  Win32PreviewWindow& operator=(const Win32PreviewWindow&) = delete;

  // What renders for the window; before the first Show.
  void Attach(TPreviewController& controller) { controller_ = &controller; }
  void Show() override;
  // From any thread: a render has finished. Posts to the window and nothing more, so a
  // worker never touches it.
  void Wake();

  HWND Handle() const { return window_; }

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Create();
  void PlaceOnScreen();
  void Close();
  void Tick();
  void TakeResult();
  void Paint(HDC target);
  void ComposeFrame(HDC frame, const RECT& client);
  void DropFrame();

  HINSTANCE instance_;
  const TOwnerWindow& owner_;
  TPreviewController* controller_ = nullptr;
  HWND window_ = nullptr;
  std::atomic<HWND> wakeTarget_ = nullptr;
  std::unique_ptr<IBitmapDevice> canvas_;
  std::string error_;
  // The client area as last painted, scaled once per render and size, so that a
  // repaint is a copy and a resize never shows a half-drawn window.
  HBITMAP frame_ = nullptr;
  SIZE frameSize_{};
};

}  // namespace zorvel
