/*
 * Builds a window from the about form's control table and runs it as a modal dialog over its
 * owner. Create makes the window and its two children once, and later calls reuse them; ShowModal
 * then shows it and pumps messages for as long as form_ says it is visible. The button and the
 * close box both end in form_.BitBtn1Click, which is how the loop learns to stop. Fonts, brush and
 * picture stay in members because the controls and their painting go on using them after Create.
 */
#include "platform/win32/view/Win32AboutWindow.h"

#include <algorithm>

#include "base/Error.h"
#include "platform/win32/graphics/Win32Color.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32DialogKeys.h"
#include "platform/win32/view/Win32FormClass.h"
#include "platform/win32/view/Win32SpeedButtonView.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TForm2";
constexpr int kExitButtonId = 100;
// Fixed single border with the close box only.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

const TControlSpec& AboutControl(const char* name) {
  const TControlSpec* control = FindControl(AboutFormTable(), name);
  if (control == nullptr) throw TError(std::string("The about window has no control ") + name);
  return *control;
}

// An edit control breaks lines at CR LF, so that pair goes between lines and none after the last:
// "A", "", "B" becomes "A\r\n\r\nB".
std::wstring MemoText() {
  std::string text;
  for (const std::string& line : TForm2::MemoLines()) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return Utf8ToWide(text);
}

// The place must already be scaled to pixels. For a child window the menu argument carries the
// control's id, which comes back in WM_COMMAND.
HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style, const TPlace& place,
                 int id, HINSTANCE instance) {
  return CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, place.Left,
                         place.Top, place.Width, place.Height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

}  // namespace

Win32AboutWindow::Win32AboutWindow(HINSTANCE instance, const TOwnerWindow& owner, TForm2& form)
    : instance_(instance), owner_(owner), form_(form) {}

Win32AboutWindow::~Win32AboutWindow() {
  // The window goes first: its edit box may still ask for the brush, and the fonts held by the
  // members are freed only after this body, when no control uses them.
  if (window_ != nullptr) DestroyWindow(window_);
  if (memoBrush_ != nullptr) DeleteObject(memoBrush_);
}

void Win32AboutWindow::Create() {
  if (window_ != nullptr) return;
  const TFormSpec& table = AboutFormTable();
  RegisterFormClass(instance_, &ObjectWindowProc<Win32AboutWindow>, kWindowClass);
  // Laid out for the resolution the main window has.
  scale_ = TDpiScale{WindowDpi(owner_.Handle)};
  const SIZE frame =
      FrameSizeForClient(scale_(table.ClientWidth), scale_(table.ClientHeight), kStyle, false, scale_.Dpi);
  // The handle returned is not kept here: the window procedure gets this object through the last
  // argument and has set window_ by the time the call returns, so the test below covers a failure.
  CreateWindowExW(0, kWindowClass, Utf8ToWide(table.Caption).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                  frame.cy, owner_.Handle, nullptr, instance_, this);
  if (window_ == nullptr) throw TError("Error creating window");
  CreateControls();
}

void Win32AboutWindow::CreateControls() {
  const TControlSpec& memo = AboutControl("Memo1");
  // No ES_AUTOHSCROLL and no scroll bars: long lines wrap at the box's width.
  memo_ = CreateChild(window_, L"EDIT", MemoText(), ES_MULTILINE | ES_READONLY | ES_LEFT, scale_.Place(memo.Place), 0,
                      instance_);
  // WM_SETFONT hands over only the handle, so the font object must outlive the control.
  memoFont_ = std::make_unique<TGdiFont>(scale_.Font(*memo.Font));
  SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(memoFont_->Handle()), FALSE);
  memoBrush_ = CreateSolidBrush(ColorRefOf(*memo.Color));

  const TControlSpec& exit = AboutControl("BitBtn1");
  // Drawn here, to show its small picture beside the caption.
  exitButton_ = CreateChild(window_, L"BUTTON", Utf8ToWide(exit.Caption), BS_OWNERDRAW, scale_.Place(exit.Place),
                            kExitButtonId, instance_);
  buttonFont_ = std::make_unique<TGdiFont>(scale_.Font(*exit.Font));
  exitPicture_ = std::make_unique<Win32ResourcePicture>(instance_, exit.Picture);
  SendMessageW(exitButton_, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_->Handle()), FALSE);
}

void Win32AboutWindow::DrawExitButton(const DRAWITEMSTRUCT& item) const {
  const TControlSpec& exit = AboutControl("BitBtn1");
  PaintPushButton(item.hDC, item.rcItem, {exit.Caption, buttonFont_->Handle(), exit.Font->Color, *exitPicture_, scale_},
                  (item.itemState & ODS_SELECTED) != 0);
  if (item.itemState & ODS_FOCUS) PaintButtonFocus(item.hDC, item.rcItem, scale_);
}

void Win32AboutWindow::CentreOverOwner() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (owner_.ForModal() != nullptr) GetWindowRect(owner_.Handle, &area);
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  // An owner from 100 to 900 and a window 300 wide give (100 + 900 - 300) / 2 = 350.
  int left = (area.left + area.right - (bounds.right - bounds.left)) / 2;
  int top = (area.top + area.bottom - (bounds.bottom - bounds.top)) / 2;
  // A tall window over a main window near the screen's edge still shows its button.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor)) {
    const RECT& work = monitor.rcWork;
    // The far edge is limited first and the near one last, so a window larger than the work area
    // keeps its left and top edges in view. With a work area from 0 to 1080, a window 400 high
    // placed at 800 moves up to 680.
    left = std::max<int>(work.left, std::min<int>(left, work.right - (bounds.right - bounds.left)));
    top = std::max<int>(work.top, std::min<int>(top, work.bottom - (bounds.bottom - bounds.top)));
  }
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32AboutWindow::ShowModal() {
  Create();
  // form_ must be visible before RunModalLoop, which would otherwise return at once.
  form_.Show();
  CentreOverOwner();
  HWND owner = owner_.Handle;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  ShowWindow(window_, SW_SHOW);
  SetFocus(memo_);
  RunModalLoop();
  // The owner takes input again before this window goes, so that it is the one activated.
  if (owner != nullptr) EnableWindow(owner, TRUE);
  ShowWindow(window_, SW_HIDE);
  if (owner != nullptr && IsWindowVisible(owner)) SetActiveWindow(owner);
}

void Win32AboutWindow::RunModalLoop() {
  MSG message;
  while (form_.Visible()) {
    // Takes messages for the whole thread, so its other windows go on painting. The result is 0
    // for WM_QUIT and -1 for an error.
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: the main loop must see the quit message too.
      form_.BitBtn1Click();
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (HandleDialogMessage(window_, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LRESULT Win32AboutWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kExitButtonId && HIWORD(wParam) == BN_CLICKED) form_.BitBtn1Click();
      return 0;
    case WM_DRAWITEM:
      if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem != exitButton_) break;
      DrawExitButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CLOSE:
      // The close box does what "ВЫХОД" does: hide, never destroy.
      form_.BitBtn1Click();
      return 0;
    case WM_CTLCOLORSTATIC:  // a read-only edit asks with this one
      // The two colours set here serve the letters and what lies just behind them; the brush
      // returned fills the rest of the box to match.
      if (reinterpret_cast<HWND>(lParam) == memo_) {
        const TControlSpec& memo = AboutControl("Memo1");
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ColorRefOf(memo.Font->Color));
        SetBkColor(dc, ColorRefOf(*memo.Color));
        return reinterpret_cast<LRESULT>(memoBrush_);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvel
