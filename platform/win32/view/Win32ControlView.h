#pragma once
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/win32/graphics/Win32Font.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/view/Win32Dpi.h"
#include "ui/table/ControlTable.h"

namespace zorvel {

// Runs a form handler as the message loop does: an error it raises goes to the error
// box and the program goes on.
using TRunHandler = std::function<void(const std::function<void()>&)>;

// What every control's view gets from the window that holds it.
struct TViewContext {
  HINSTANCE Instance = nullptr;
  TRunHandler Run;
};

// One control of the table shown as a native window and kept in step with its control
// object. The window's parent is the view of the table's parent (or the form's client
// area); its messages reach the view through the form, whoever the native parent is.
class Win32ControlView {
 public:
  Win32ControlView(const TViewContext& context, const TControlSpec& row) : context_(context), row_(row) {}
  virtual ~Win32ControlView() = default;
  Win32ControlView(const Win32ControlView&) = delete;
  Win32ControlView& operator=(const Win32ControlView&) = delete;

  const TControlSpec& Row() const { return row_; }
  HWND Handle() const { return window_; }
  // The window that the table's children of this control are put in.
  virtual HWND ChildParent() const { return window_; }

  virtual void Create(HWND parent, const TDpiScale& scale) = 0;
  // Places and fonts for another resolution; the table's place and font, scaled.
  virtual void Layout(const TDpiScale& scale);
  // Windows of this view besides its own (an up-down beside an edit) whose messages
  // come to it too.
  virtual void OwnedWindows(const std::function<void(HWND)>& add) const { add(window_); }

  // Messages a native control sends its parent, handed on by the form.
  virtual bool Command(HWND /*from*/, WORD /*code*/) { return false; }
  virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  // WM_CTLCOLORSTATIC and WM_CTLCOLOREDIT: the brush, or null for the default.
  virtual HBRUSH ControlColor(HDC /*dc*/) { return nullptr; }

 protected:
  HWND CreateNative(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                    const TDpiScale& scale, DWORD exStyle = 0);
  // The control's font from the table at this resolution, set on `window`.
  void ApplyFont(HWND window, const TDpiScale& scale);
  HFONT Font() const { return font_ ? font_->Handle() : nullptr; }
  TFont SpecFont() const;
  void Run(const std::function<void()>& handler) const { context_.Run(handler); }

  const TViewContext& context_;
  const TControlSpec& row_;
  HWND window_ = nullptr;
  std::unique_ptr<TGdiFont> font_;
};

// A native window made later lies below the earlier ones; the table wants the later
// sibling on top, so each view that a later sibling overlaps goes under them all.
void StackOverlaps(const std::vector<std::unique_ptr<Win32ControlView>>& views);

// What a child control tells the window it sits in (a command, a notification, a colour
// request) goes to the control's view, and a control of `handCursor` shows the hand.
// False for any other message and for a control without a view.
bool RouteChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                       const std::function<Win32ControlView*(HWND)>& viewOf, const std::set<HWND>& handCursor);

}  // namespace zorvel
