#include "platform/win32/view/Win32FormView.h"

#include <commctrl.h>

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32ChoiceViews.h"
#include "platform/win32/view/Win32ComboBoxView.h"
#include "platform/win32/view/Win32ImageView.h"
#include "platform/win32/view/Win32PanelView.h"
#include "platform/win32/view/Win32ShapeView.h"
#include "platform/win32/view/Win32SpeedButtonView.h"
#include "platform/win32/view/Win32SpinEditView.h"
#include "platform/win32/view/Win32StaticViews.h"
#include "ui/Form1Controls.h"

namespace zorvel {
namespace {

// Null both when the form has no object of that name and when the object is of another type.
template <class T>
T* Bound(TForm1& form, const std::string& name) {
  return dynamic_cast<T*>(FindFormControl(form, name));
}

// For views that hold their control object by reference and so cannot do without one; a table row
// with no matching object stops the build.
template <class T>
T& Required(TForm1& form, const std::string& name) {
  if (T* control = Bound<T>(form, name)) return *control;
  throw std::logic_error("The main window has no control object " + name);
}

// Shared edges count as inside.
bool Contains(const TPlace& outer, const TPlace& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

}  // namespace

Win32FormView::Win32FormView(HWND client, TForm1& form, TViewContext context)
    : client_(client), form_(form), context_(std::move(context)), focus_(client) {}

Win32FormView::~Win32FormView() {
  if (tooltips_ != nullptr) DestroyWindow(tooltips_);
}

// A command bound to the name wins over the position button handling. An empty function means that
// the form has no click action for this control.
std::function<void()> Win32FormView::ClickOf(const std::string& name) {
  if (std::function<void()> command = form_.CommandOf(name)) return command;
  if (auto* button = Bound<TSpeedButton>(form_, name)) return [this, button] { form_.ClickPositionButton(*button); };
  return {};
}

// The picture a flat button lies on: the earlier picture of the same parent that holds it.
Win32PaintedView* Win32FormView::BackdropOf(const TControlSpec& row) const {
  // Searching backwards finds the latest matching picture, the one on top. Only views already
  // built are searched, so the picture's row must come before the button's in the table.
  for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
    const TControlSpec& under = (*view)->Row();
    if (under.Kind == TControlKind::Image && under.Parent == row.Parent && Contains(under.Place, row.Place)) {
      return dynamic_cast<Win32PaintedView*>(view->get());
    }
  }
  return nullptr;
}

std::unique_ptr<Win32ControlView> Win32FormView::MakeView(const TControlSpec& row) {
  switch (row.Kind) {
    case TControlKind::Label:
      return std::make_unique<Win32LabelView>(context_, row);
    case TControlKind::GroupBox:
      return std::make_unique<Win32GroupBoxView>(context_, row);
    case TControlKind::RadioGroup:
      return std::make_unique<Win32RadioGroupView>(context_, row, Required<TRadioGroup>(form_, row.Name));
    case TControlKind::CheckBox:
      return std::make_unique<Win32CheckBoxView>(context_, row, Required<TCheckBox>(form_, row.Name));
    case TControlKind::SpinEdit:
      return std::make_unique<Win32SpinEditView>(context_, row, Required<TSpinEdit>(form_, row.Name));
    case TControlKind::ComboBox:
      return std::make_unique<Win32ComboBoxView>(context_, row, Required<TComboBox>(form_, row.Name));
    case TControlKind::Shape:
      return std::make_unique<Win32ShapeView>(context_, row, form_.ColorBoxes(), Bound<TShape>(form_, row.Name));
    case TControlKind::Image:
      return std::make_unique<Win32ImageView>(context_, row, form_.ColorBoxes(), Bound<TImage>(form_, row.Name));
    case TControlKind::Panel:
      return std::make_unique<Win32PanelView>(context_, row, &form_, Bound<TPanel>(form_, row.Name));
    case TControlKind::SpeedButton:
    case TControlKind::BitBtn:
      return std::make_unique<Win32SpeedButtonView>(context_, row, Bound<TSpeedButton>(form_, row.Name),
                                                    ClickOf(row.Name), row.Flat ? BackdropOf(row) : nullptr);
    default:
      return nullptr;  // the menu, the dialogs and the timer have no window here
  }
}

// The parent must already be built, so a parent's row has to precede its children's; an unknown
// parent puts the control straight in the client area.
HWND Win32FormView::ParentOf(const TControlSpec& row) const {
  if (row.Parent.empty()) return client_;
  const auto parent = byName_.find(row.Parent);
  return parent != byName_.end() ? parent->second->ChildParent() : client_;
}

void Win32FormView::Build(int dpi) {
  scale_ = TDpiScale{dpi};
  for (const TControlSpec& row : MainFormTable().Controls) {
    if (!HasPlace(row.Kind)) continue;
    std::unique_ptr<Win32ControlView> view = MakeView(row);
    if (view == nullptr) continue;
    view->Create(ParentOf(row), scale_);
    Win32ControlView* raw = view.get();
    byName_[row.Name] = raw;
    raw->OwnedWindows([&](HWND window) {
      byWindow_[window] = raw;
      if (row.Cursor == TCursorKind::HandPoint) handCursor_.insert(window);
    });
    views_.push_back(std::move(view));
  }
  StackOverlaps(views_);
  AddHints();
}

void Win32FormView::AddHints() {
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                              0, GetAncestor(client_, GA_ROOT), nullptr, context_.Instance, nullptr);
  // Without the tooltip window the form still works, only without hints.
  if (tooltips_ == nullptr) return;
  for (const auto& view : views_) {
    if (view->Row().Hint.empty()) continue;
    std::wstring hint = Utf8ToWide(view->Row().Hint);
    // A control made of several windows registers each of them, so the hint shows over all its
    // parts.
    view->OwnedWindows([&](HWND window) {
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof(tool);
      // The tool is identified by its window handle, and the tooltip watches that window's mouse
      // messages itself, so the message loop need not relay them.
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = GetParent(window);
      tool.uId = reinterpret_cast<UINT_PTR>(window);
      tool.lpszText = hint.data();
      SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    });
  }
}

void Win32FormView::Layout(int dpi) {
  scale_ = TDpiScale{dpi};
  // Moving a window keeps its place in the stacking order, so StackOverlaps is not needed again.
  for (const auto& view : views_) view->Layout(scale_);
}

HWND Win32FormView::Window(const std::string& name) const {
  const auto view = byName_.find(name);
  return view != byName_.end() ? view->second->Handle() : nullptr;
}

Win32ControlView* Win32FormView::ViewOf(HWND window) const {
  const auto view = byWindow_.find(window);
  return view != byWindow_.end() ? view->second : nullptr;
}

bool Win32FormView::ChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (focus_.Message(message, wParam)) {
    result = 0;
    return true;
  }
  return RouteChildMessage(
      message, wParam, lParam, result, [this](HWND window) { return ViewOf(window); }, handCursor_);
}

}  // namespace zorvel
