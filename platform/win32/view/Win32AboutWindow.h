#pragma once
#include <memory>

#include "platform/win32/graphics/Win32Font.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32OwnerWindow.h"
#include "platform/win32/view/Win32ResourcePicture.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "ui/AboutWindow.h"
#include "ui/Form2.h"

namespace zorvel {

// The about window built from its control table: a read-only text of TForm2's lines and
// a button that closes it. Shown modally over the main window, which takes no input
// meanwhile; closing only hides it, so it opens again unchanged.
class Win32AboutWindow : public IAboutWindow {
 public:
  Win32AboutWindow(HINSTANCE instance, const TOwnerWindow& owner, TForm2& form);
  ~Win32AboutWindow() override;
  Win32AboutWindow(const Win32AboutWindow&) = delete;
  Win32AboutWindow& operator=(const Win32AboutWindow&) = delete;

  // Builds the native window, hidden; ShowModal does it when it has not been done.
  void Create();
  void ShowModal() override;

  HWND Handle() const { return window_; }
  HWND Memo() const { return memo_; }
  HWND ExitButton() const { return exitButton_; }

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void DrawExitButton(const DRAWITEMSTRUCT& item) const;
  void CentreOverOwner();
  void RunModalLoop();

  HINSTANCE instance_;
  const TOwnerWindow& owner_;
  TForm2& form_;
  HWND window_ = nullptr;
  HWND memo_ = nullptr;
  HWND exitButton_ = nullptr;
  std::unique_ptr<TGdiFont> memoFont_;
  std::unique_ptr<TGdiFont> buttonFont_;
  HBRUSH memoBrush_ = nullptr;
  std::unique_ptr<Win32ResourcePicture> exitPicture_;
  TDpiScale scale_;
};

}  // namespace zorvel
