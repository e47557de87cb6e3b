/*
 * Runs the calendars form as a modal dialog whose controls come from a table: some rows become
 * plain system controls, others become view objects that handle their own messages. Data flows
 * both ways between the widgets and form_: BindControls subscribes to the form's changes and
 * writes them to the widgets, while HandleMessage passes the user's actions to the views, to
 * Command or to ListChanged, which update the form. syncing_ marks the writes that would otherwise
 * echo back as user input. Create must run before the children are used, and ShowModal sees to
 * that.
 */
#include "platform/win32/view/Win32CalendarsWindow.h"

#include <algorithm>

#include "base/Error.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32ComboBoxView.h"
#include "platform/win32/view/Win32FormClass.h"
#include "platform/win32/view/Win32ImageView.h"
#include "platform/win32/view/Win32PanelView.h"
#include "platform/win32/view/Win32ShapeView.h"
#include "platform/win32/view/Win32SpinEditView.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TForm3";
// Ids made from a row's index start above IDOK (1) and IDCANCEL (2), so they cannot be taken for
// the dialog manager's commands.
constexpr int kFirstId = 100;
// Fixed single border with the close box only.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// The dialog manager sends Enter and Esc as these two commands.
int IdOf(const TControlSpec& row, int index) {
  // Default is tested before Cancel, so a row with both becomes OK. A row with neither at index 3
  // gets 103.
  if (row.Default) return IDOK;
  if (row.Cancel) return IDCANCEL;
  return kFirstId + index;
}

std::wstring TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One character more than the text, for the terminating null that GetWindowTextW writes; the
  // resize below cuts it off again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

// What CreateWindowExW needs for one row. A null Name means that the row's kind has no plain
// system control, and CreateControl then makes nothing.
struct TNativeClass {
  const wchar_t* Name;
  DWORD Style;
  DWORD ExStyle;
};

TNativeClass NativeClassOf(const TControlSpec& row) {
  switch (row.Kind) {
    case TControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case TControlKind::ListView:
      return {WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
              WS_EX_CLIENTEDGE};
    case TControlKind::ComboBox:
      return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case TControlKind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TControlKind::CheckBox:
      return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case TControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | static_cast<DWORD>(row.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    default:
      return {nullptr, 0, 0};
  }
}

void AddColumns(HWND list, const TControlSpec& row, const TDpiScale& scale) {
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < row.Columns.size(); ++i) {
    std::wstring caption = Utf8ToWide(row.Columns[i].Caption);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // The structure takes a writable pointer, hence the local copy of the caption; it has to live
    // only until SendMessageW returns, as the list keeps its own text.
    column.pszText = caption.data();
    column.cx = scale(row.Columns[i].Width);
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

// Column 0 inserts the row and the later columns fill it in, so a row's cells must be written from
// column 0 up. For row 2, column 0 inserts an item at 2 and column 1 then sets the second text of
// that item.
void SetCell(HWND list, int item, int column, const std::string& text) {
  std::wstring wide = Utf8ToWide(text);
  LVITEMW cell{};
  cell.mask = LVIF_TEXT;
  cell.iItem = item;
  cell.iSubItem = column;
  cell.pszText = wide.data();
  SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, column == 0 ? 0 : item,
               reinterpret_cast<LPARAM>(&cell));
}

void SelectRow(HWND list, int row) {
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = 0;
  // An index of -1 addresses all items, so the old selection and focus are cleared first. A
  // negative row stops after this and leaves nothing selected.
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
  if (row < 0) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  SendMessageW(list, LVM_ENSUREVISIBLE, row, FALSE);
}

// The dialog manager presses the focused push button on Enter only in a dialog of the
// system's own class, which moves the default to it; in this window it would press OK.
bool PressFocusedButton(HWND window, const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(window, focus)) return false;
  // Only push buttons answer with one of these two codes. A check box or the address field does
  // not, so Enter there goes on to the dialog manager and means OK.
  if (!(SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return false;
  // The click reaches the parent as an ordinary BN_CLICKED, so Command needs no separate path for
  // the keyboard.
  SendMessageW(focus, BM_CLICK, 0, 0);
  return true;
}

}  // namespace

// The dialogs and the error box are built on self_, whose handle Create fills in once the window
// exists. The views receive RunHandler through viewContext_ and so run their handlers inside its
// try block.
Win32CalendarsWindow::Win32CalendarsWindow(HINSTANCE instance, const TOwnerWindow& owner, TSourceStateOf stateOf,
                                           IScreenAccess& screen)
    : instance_(instance),
      owner_(owner),
      fileDialog_(self_),
      errors_(self_),
      colorDialog_(self_),
      form_(TForm3Services{fileDialog_, errors_, std::move(stateOf), SystemToUtf8, Utf8ToSystem, colorDialog_, screen}),
      viewContext_{instance, [this](const std::function<void()>& handler) { RunHandler(handler); }} {}

// A handler of the events' row that fails tells why, and the dialog stays.
void Win32CalendarsWindow::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(errors_, error);
  }
}

Win32CalendarsWindow::~Win32CalendarsWindow() {
  // Done while the members still live, because destroying the window sends messages that
  // HandleMessage looks up in the maps and views.
  if (window_ != nullptr) DestroyWindow(window_);
}

// Gives null for a name that has no window, such as a row whose kind CreateControl passes over.
HWND Win32CalendarsWindow::Child(const std::string& name) const {
  auto found = children_.find(name);
  return found != children_.end() ? found->second : nullptr;
}

void Win32CalendarsWindow::Create() {
  if (window_ != nullptr) return;
  // The list view's class must be registered before CreateControls asks for a window of it.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const TFormSpec& table = CalendarsFormTable();
  RegisterFormClass(instance_, &ObjectWindowProc<Win32CalendarsWindow>, kWindowClass);
  // Laid out for the resolution the main window has.
  scale_ = TDpiScale{WindowDpi(owner_.Handle)};
  const SIZE frame =
      FrameSizeForClient(scale_(table.ClientWidth), scale_(table.ClientHeight), kStyle, false, scale_.Dpi);
  CreateWindowExW(WS_EX_DLGMODALFRAME, kWindowClass, Utf8ToWide(table.Caption).c_str(), kStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, frame.cx, frame.cy, owner_.Handle, nullptr, instance_, this);
  if (window_ == nullptr) throw TError("Error creating window");
  self_.Handle = window_;
  // Comes before CreateControls, which sends this font's handle to each system control it makes.
  // The member keeps the font alive for them.
  font_ = std::make_unique<TGdiFont>(scale_.Font(table.Font));
  CreateControls();
  // Needs the full set of views, so it waits for CreateControls; BindControls follows because it
  // works on the handles collected in children_.
  StackOverlaps(views_);
  BindControls();
}

HWND Win32CalendarsWindow::CreateControl(const TControlSpec& row, int id) {
  const TNativeClass native = NativeClassOf(row);
  if (native.Name == nullptr) return nullptr;
  TPlace place = scale_.Place(row.Place);
  // A drop-down list's height is that of its open list.
  if (row.Kind == TControlKind::ComboBox) place.Height = scale_(120);
  HWND child = CreateWindowExW(native.ExStyle, native.Name, Utf8ToWide(row.Caption).c_str(),
                               WS_CHILD | WS_VISIBLE | native.Style, place.Left, place.Top, place.Width, place.Height,
                               window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  if (child == nullptr) throw TError("Error creating window");
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_->Handle()), FALSE);
  if (row.Kind == TControlKind::ListView) AddColumns(child, row, scale_);
  // The combo box has no sorting style, so the items keep the table's order and a selected index
  // means the same position in the table and in the widget.
  for (const std::string& item : row.Items) {
    SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
  }
  return child;
}

// A shape or an image may lack a control in the form and then gets null. A spin edit or a combo
// box is bound by reference, so the form must have a control of that name and type.
std::unique_ptr<Win32ControlView> Win32CalendarsWindow::MakeView(const TControlSpec& row) {
  TControl* control = form_.FindControl(row.Name);
  switch (row.Kind) {
    case TControlKind::Shape:
      return std::make_unique<Win32ShapeView>(viewContext_, row, form_.ColorBoxes(), dynamic_cast<TShape*>(control));
    case TControlKind::Image:
      return std::make_unique<Win32ImageView>(viewContext_, row, form_.ColorBoxes(), dynamic_cast<TImage*>(control));
    case TControlKind::Panel:
      return std::make_unique<Win32PanelView>(viewContext_, row, nullptr, nullptr);
    case TControlKind::SpinEdit:
      return std::make_unique<Win32SpinEditView>(viewContext_, row, dynamic_cast<TSpinEdit&>(*control));
    default:
      return std::make_unique<Win32ComboBoxView>(viewContext_, row, dynamic_cast<TComboBox&>(*control));
  }
}

// The views lie in their parent's view (an eyedropper in its panel) or in the window.
HWND Win32CalendarsWindow::CreateView(const TControlSpec& row) {
  std::unique_ptr<Win32ControlView> view = MakeView(row);
  HWND parent = window_;
  // Looks only among the views already made: a parent must stand before its children in the table,
  // or the child lands directly in the window.
  for (const auto& made : views_) {
    if (made->Row().Name == row.Parent) parent = made->ChildParent();
  }
  view->Create(parent, scale_);
  view->OwnedWindows([&](HWND owned) {
    // The plain pointer stays valid after the move into views_ below, since moving a unique_ptr
    // leaves the object where it is. A view may own several windows, and each leads back to it.
    viewOf_[owned] = view.get();
    if (row.Cursor == TCursorKind::HandPoint) handCursor_.insert(owned);
  });
  HWND handle = view->Handle();
  views_.push_back(std::move(view));
  return handle;
}

void Win32CalendarsWindow::CreateControls() {
  const TFormSpec& table = CalendarsFormTable();
  for (size_t i = 0; i < table.Controls.size(); ++i) {
    const TControlSpec& row = table.Controls[i];
    if (ShownAsOnTheMainWindow(row)) {
      // View rows go into children_ but not into names_, so Command ignores their ids; their
      // messages are routed by window handle in ViewMessage.
      children_.emplace(row.Name, CreateView(row));
      continue;
    }
    const int id = IdOf(row, static_cast<int>(i));
    if (HWND child = CreateControl(row, id)) {
      children_.emplace(row.Name, child);
      names_.emplace(id, row.Name);
    }
  }
}

// Each widget follows its control; what the user does comes back through Command.
void Win32CalendarsWindow::BindControls() {
  for (const auto& [name, child] : children_) {
    if (TControl* control = form_.FindControl(name)) {
      HWND window = child;
      // The subscription covers later changes only, so the present state is applied once by hand
      // just after it. The lambda holds copies of the handle and the pointer, not references to
      // the loop's variables.
      control->Changed.Subscribe([control, window] { EnableWindow(window, control->Enabled()); });
      EnableWindow(window, control->Enabled());
    }
  }
  form_.ListView1.Changed.Subscribe([this] { ShowRows(); });
  form_.ComboRole.Changed.Subscribe(
      [this] { SendMessageW(Child("ComboRole"), CB_SETCURSEL, form_.ComboRole.ItemIndex(), 0); });
  form_.EditAddress.Changed.Subscribe([this] {
    HWND edit = Child("EditAddress");
    const std::wstring text = Utf8ToWide(form_.EditAddress.Text());
    // While the user types, the form's text comes from this very field. Writing it back would
    // throw the caret to the start, so equal text is left alone.
    if (TextOf(edit) == text) return;
    // SetWindowTextW sends EN_CHANGE before it returns; Command sees the flag and does not store
    // the text a second time.
    syncing_ = true;
    SetWindowTextW(edit, text.c_str());
    syncing_ = false;
  });
  for (TCheckBox* check : {&form_.CheckHolidays, &form_.CheckAgenda}) {
    check->Changed.Subscribe([this, check] {
      SendMessageW(Child(check->Name()), BM_SETCHECK, check->Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    });
  }
}

// The rows are written again only when they changed, so that a click's own selection
// is never undone under the mouse.
void Win32CalendarsWindow::ShowRows() {
  HWND list = Child("ListView1");
  // Deleting, inserting and selecting rows each raise LVN_ITEMCHANGED during the call. The flag
  // makes ListChanged ignore them until the list agrees with the form.
  syncing_ = true;
  if (form_.ListView1.Rows() != shownRows_) {
    shownRows_ = form_.ListView1.Rows();
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t item = 0; item < shownRows_.size(); ++item) {
      for (size_t column = 0; column < shownRows_[item].size(); ++column) {
        SetCell(list, static_cast<int>(item), static_cast<int>(column), shownRows_[item][column]);
      }
    }
  }
  // The search starts before the first row and gives -1 when none is selected, which compares
  // directly with the form's index.
  const int selected = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (selected != form_.ListView1.ItemIndex()) SelectRow(list, form_.ListView1.ItemIndex());
  syncing_ = false;
}

void Win32CalendarsWindow::ListChanged(const NMLISTVIEW& change) {
  if (syncing_ || !(change.uChanged & LVIF_STATE)) return;
  // Only a change of the selected bit counts. From focused (1) to focused and selected (3) the
  // difference is 2, the selected bit, and goes on; a change of focus alone stops here.
  if (((change.uOldState ^ change.uNewState) & LVIS_SELECTED) == 0) return;
  HWND list = Child("ListView1");
  // Moving the selection notifies for the row left and for the row entered, so the list itself is
  // asked what is selected now, and the form hears of it only if that differs from its own index.
  const int selected = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (selected != form_.ListView1.ItemIndex()) form_.ListView1Click(selected);
}

void Win32CalendarsWindow::Command(int id, int code) {
  auto found = names_.find(id);
  // Windows outside names_ are ignored. Enter and Esc arrive as IDOK and IDCANCEL with code 0,
  // which equals BN_CLICKED, and so act like a click on the button that bears the id.
  if (found == names_.end()) return;
  const std::string& name = found->second;
  if (name == "ComboRole" && code == CBN_SELCHANGE) {
    form_.ComboRole.SetItemIndex(static_cast<int>(SendMessageW(Child(name), CB_GETCURSEL, 0, 0)));
    form_.ComboRoleChange();
  } else if (name == "EditAddress" && code == EN_CHANGE && !syncing_) {
    form_.EditAddress.SetText(WideToUtf8(TextOf(Child(name))));
  } else if (auto* check = dynamic_cast<TCheckBox*>(form_.FindControl(name)); check && code == BN_CLICKED) {
    // The automatic check box has already flipped itself when BN_CLICKED arrives, so its state is
    // read, not toggled. The form gets it before CheckAgendaClick runs.
    check->SetChecked(SendMessageW(Child(name), BM_GETCHECK, 0, 0) == BST_CHECKED);
    if (check == &form_.CheckAgenda) form_.CheckAgendaClick();
  } else if (code == BN_CLICKED) {
    if (name == "ButtonAddFile") form_.ButtonAddFileClick();
    if (name == "ButtonRemove") form_.ButtonRemoveClick();
    if (name == "ButtonUp") form_.ButtonUpClick();
    if (name == "ButtonDown") form_.ButtonDownClick();
    if (name == "ButtonAddAddress") form_.ButtonAddAddressClick();
    if (name == "ButtonOk") form_.ButtonOkClick();
    if (name == "ButtonCancel") form_.ButtonCancelClick();
  }
}

void Win32CalendarsWindow::CentreOverOwner() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (owner_.ForModal() != nullptr) GetWindowRect(owner_.Handle, &area);
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  const int left = (area.left + area.right - (bounds.right - bounds.left)) / 2;
  const int top = (area.top + area.bottom - (bounds.bottom - bounds.top)) / 2;
  // A window larger than its owner can come out negative: an area from 0 to 400 and a width of 600
  // give -100, which becomes 0 and keeps the caption reachable.
  SetWindowPos(window_, nullptr, std::max(0, left), std::max(0, top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32CalendarsWindow::ShowModal(TCalendarsSettings& settings) {
  Create();
  // Must come before RunModalLoop, which runs only while the form is visible.
  form_.Show(settings);
  CentreOverOwner();
  HWND owner = owner_.Handle;
  if (owner != nullptr) EnableWindow(owner, FALSE);
  ShowWindow(window_, SW_SHOW);
  SetFocus(Child("ListView1"));
  RunModalLoop();
  // The owner takes input again before this window goes, so that it is the one activated.
  if (owner != nullptr) EnableWindow(owner, TRUE);
  ShowWindow(window_, SW_HIDE);
  if (owner != nullptr && IsWindowVisible(owner)) SetActiveWindow(owner);
  // The caller's settings are written only after acceptance; on Cancel, the close box or the end
  // of the program they stay as they were.
  if (!form_.Accepted()) return false;
  settings = form_.Settings();
  return true;
}

// The system's dialog manager gives the keys: Tab, Enter for OK or the focused button,
// Esc for Cancel.
void Win32CalendarsWindow::RunModalLoop() {
  MSG message;
  while (form_.Visible()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: the main loop must see the quit message too.
      form_.ButtonCancelClick();
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // The focused button is tried first, because IsDialogMessageW would turn the same Enter into
    // OK. A message that either one handles must not be dispatched again.
    if (PressFocusedButton(window_, message) || IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// What the events' row's native controls tell their parent goes to their views.
bool Win32CalendarsWindow::ViewMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Gives null for a window that no view owns, the plain system controls among them.
  const auto viewOf = [this](HWND window) {
    const auto found = viewOf_.find(window);
    return found != viewOf_.end() ? found->second : nullptr;
  };
  return RouteChildMessage(message, wParam, lParam, result, viewOf, handCursor_);
}

LRESULT Win32CalendarsWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The views have the first say; what they leave falls through to the plain controls below.
  if (ViewMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == Child("ListView1") && header->code == LVN_ITEMCHANGED) {
        // The cast holds only for this notification code: NMLISTVIEW begins with the NMHDR already
        // tested, while other codes may bring other structures.
        ListChanged(*reinterpret_cast<const NMLISTVIEW*>(lParam));
      }
      return 0;
    }
    case WM_CLOSE:
      // The close box is Cancel: hide, never destroy.
      form_.ButtonCancelClick();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvel
