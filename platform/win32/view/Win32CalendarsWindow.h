#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/graphics/Win32Font.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32ColorDialog.h"
#include "platform/win32/view/Win32ControlView.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32MessageBox.h"
#include "platform/win32/view/Win32OpenCalendarDialog.h"
#include "platform/win32/view/Win32OwnerWindow.h"
#include "platform/win32/view/Win32WindowObject.h"
#include "ui/CalendarsWindow.h"
#include "ui/Form3.h"

// After the system's own header, which it needs.
#include <commctrl.h>

namespace zorvel {

// The calendars dialog built from its control table with the system's controls, each
// kept in step with its control of TForm3; the events' row is made of the main window's
// own views. Modal over the main window: Enter presses OK (or the push button that has
// the focus), Esc and the close box cancel. Its file, colour and error dialogs belong to
// it, so that closing them gives the input back to it and not to the main window.
class Win32CalendarsWindow : public ICalendarsWindow {
 public:
  Win32CalendarsWindow(HINSTANCE instance, const TOwnerWindow& owner, TSourceStateOf stateOf, IScreenAccess& screen);
  ~Win32CalendarsWindow() override;
  Win32CalendarsWindow(const Win32CalendarsWindow&) = delete;
  Win32CalendarsWindow& operator=(const Win32CalendarsWindow&) = delete;

  // Builds the native window, hidden; ShowModal does it when it has not been done.
  void Create();
  bool ShowModal(TCalendarsSettings& settings) override;

  HWND Handle() const { return window_; }
  // The child made for the table's entry of that name, null for none.
  HWND Child(const std::string& name) const;
  TForm3& Form() { return form_; }

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  HWND CreateControl(const TControlSpec& row, int id);
  HWND CreateView(const TControlSpec& row);
  std::unique_ptr<Win32ControlView> MakeView(const TControlSpec& row);
  bool ViewMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void RunHandler(const std::function<void()>& handler);
  void BindControls();
  void ShowRows();
  void Command(int id, int code);
  void ListChanged(const NMLISTVIEW& change);
  void CentreOverOwner();
  void RunModalLoop();

  HINSTANCE instance_;
  const TOwnerWindow& owner_;
  TOwnerWindow self_;  // what the file dialog and the error boxes belong to
  Win32OpenCalendarDialog fileDialog_;
  Win32MessageBox errors_;
  Win32ColorDialog colorDialog_;
  TForm3 form_;
  TViewContext viewContext_;
  std::vector<std::unique_ptr<Win32ControlView>> views_;
  std::map<HWND, Win32ControlView*> viewOf_;  // by each window a view owns
  std::set<HWND> handCursor_;
  HWND window_ = nullptr;
  std::map<std::string, HWND, std::less<>> children_;
  std::map<int, std::string> names_;  // by control id
  std::vector<TListView::TRow> shownRows_;
  bool syncing_ = false;
  std::unique_ptr<TGdiFont> font_;
  TDpiScale scale_;
};

}  // namespace zorvel
