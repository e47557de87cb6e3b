/*
 * Joins a native edit control and an up-down control to one TSpinEdit, which holds the text and
 * applies every step. Typing reaches the field through Command, arrow clicks through Notify, and
 * keys and wheel through the subclass procedure EditProc. The way back is the field's Changed
 * event, which runs Update to bring the windows in line with the field.
 */
#include "platform/win32/view/Win32SpinEditView.h"

#include <commctrl.h>

#include <optional>

#include "base/Error.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

constexpr int kArrowsWidth = 15;  // design pixels

std::optional<TStepKey> StepKeyOf(WPARAM key) {
  switch (key) {
    case VK_UP:
      return TStepKey::Up;
    case VK_DOWN:
      return TStepKey::Down;
    case VK_PRIOR:
      return TStepKey::PageUp;
    case VK_NEXT:
      return TStepKey::PageDown;
    default:
      return std::nullopt;
  }
}

std::wstring WindowText(HWND window) {
  // The length excludes the terminating null, hence the extra place; the resize then cuts the
  // string to what was really copied. For "12" the buffer is 3 long and the result 2.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

char32_t LocaleDecimalSeparator() {
  wchar_t separator[4] = {};
  // The returned count includes the terminating null, so below 2 means failure or an empty
  // separator, and a point is used.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) < 2) return U'.';
  return static_cast<char32_t>(separator[0]);
}

Win32SpinEditView::Win32SpinEditView(const TViewContext& context, const TControlSpec& row, TSpinEdit& field)
    : Win32ControlView(context, row), field_(field) {
  field_.Changed.Subscribe([this] { Update(); });
}

void Win32SpinEditView::Create(HWND parent, const TDpiScale& scale) {
  CreateNative(parent, L"EDIT", Utf8ToWide(field_.Text()), ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, scale,
               WS_EX_CLIENTEDGE);
  SetWindowSubclass(window_, &EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
  arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                            context_.Instance, nullptr);
  if (arrows_ == nullptr) throw TError("Error creating window");
  // The arrows only report their steps: the field applies them and keeps the text.
  SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(-100), 100);
  SendMessageW(arrows_, UDM_SETPOS32, 0, 0);
  PlaceArrows(scale);
}

void Win32SpinEditView::Layout(const TDpiScale& scale) {
  Win32ControlView::Layout(scale);
  PlaceArrows(scale);
}

// The arrows take the right end of the field's place.
void Win32SpinEditView::PlaceArrows(const TDpiScale& scale) {
  const TPlace place = scale.Place(row_.Place);
  const int arrows = scale(kArrowsWidth);
  // Both windows share the row's place: with a scaled width of 60 and arrows of 15, the edit gets
  // 45 and the arrows start 45 from its left.
  MoveWindow(window_, place.Left, place.Top, place.Width - arrows, place.Height, TRUE);
  MoveWindow(arrows_, place.Left + place.Width - arrows, place.Top, arrows, place.Height, TRUE);
}

void Win32SpinEditView::OwnedWindows(const std::function<void(HWND)>& add) const {
  add(window_);
  add(arrows_);
}

bool Win32SpinEditView::Command(HWND from, WORD code) {
  if (from != window_) return false;
  // SetWindowTextW in Update raises EN_CHANGE too; updating_ keeps that text from being fed back
  // to the field as if typed.
  if (code == EN_CHANGE && !updating_) {
    const std::string text = WideToUtf8(WindowText(window_));
    Run([this, &text] { field_.TypeText(text); });
    return true;
  }
  if (code == EN_KILLFOCUS) {
    Run([this] { field_.LoseFocus(); });
    return true;
  }
  return false;
}

bool Win32SpinEditView::Notify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != arrows_ || header.code != static_cast<UINT>(UDN_DELTAPOS)) return false;
  const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
  // Only the direction counts: an iDelta of 5 still gives one step of 1.
  const int delta = step.iDelta > 0 ? 1 : -1;
  Run([this, delta] { field_.Step(delta); });
  result = 1;  // the arrows' own position stays where it is
  return true;
}

LRESULT CALLBACK Win32SpinEditView::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
  auto* view = reinterpret_cast<Win32SpinEditView*>(self);
  // Returning without DefSubclassProc keeps the refused character out of the edit control.
  if (message == WM_CHAR && !SpinEditAcceptsChar(static_cast<char32_t>(wParam), LocaleDecimalSeparator())) {
    MessageBeep(MB_OK);
    return 0;
  }
  if (message == WM_KEYDOWN) {
    if (const std::optional<TStepKey> key = StepKeyOf(wParam)) {
      view->StepBy(SpinEditKeyStep(*key));
      return 0;
    }
  }
  if (message == WM_MOUSEWHEEL) {
    // A wheel delta of 240 divided by WHEEL_DELTA, 120, passes 2 notches. When the answer is 0 the
    // message goes on to the default handling.
    const int steps = SpinEditWheelStep(GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA, GetFocus() == window);
    if (steps != 0) {
      view->StepBy(steps);
      return 0;
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

void Win32SpinEditView::StepBy(int steps) {
  if (steps != 0) Run([this, steps] { field_.Step(steps); });
}

void Win32SpinEditView::Update() {
  // The subscription dates from the constructor, so the field can change before there are windows;
  // Create reads the current text itself.
  if (window_ == nullptr) return;
  const std::wstring text = Utf8ToWide(field_.Text());
  // Text that already matches is left alone, because setting it again would move the caret.
  if (WindowText(window_) != text) {
    updating_ = true;
    SetWindowTextW(window_, text.c_str());
    updating_ = false;
  }
  EnableWindow(window_, field_.Enabled());
  EnableWindow(arrows_, field_.Enabled());
}

}  // namespace zorvel
