#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/Color.h"
#include "render/Font.h"

namespace zorvel {

// The static description of a window's controls, as the form designer left them. A
// native view builds one widget per entry from this alone; the live state (TForm1,
// TForm2) starts from the same design values and then goes its own way.

enum class TControlKind {
  Label,
  GroupBox,
  RadioGroup,
  CheckBox,
  SpinEdit,
  ComboBox,
  Shape,
  Image,
  Panel,
  SpeedButton,
  BitBtn,
  Memo,
  MainMenu,
  MenuItem,
  ColorDialog,
  FontDialog,
  OpenPictureDialog,
  Timer,
  // The calendars dialog's: a list of rows in columns, a one-line text field, a push
  // button, and an open-file dialog.
  ListView,
  Edit,
  Button,
  OpenDialog,
};

// Menus, dialogs and timers have no place in the client area.
bool HasPlace(TControlKind kind);

enum class TCursorKind { Default, HandPoint };
enum class TBevelCut { None, Lowered, Raised };
enum class TPenKind { Solid, Clear };
enum class TTextAlign { Left, Center };
enum class TFormPlacement { ScreenCenter, MainFormCenter };

// Left and top relative to the parent's client area (the window's when there is no
// parent); designed for 96 dots per inch.
struct TPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

struct TFileFilter {
  std::string Description;  // UTF-8
  std::string Patterns;     // "*.jpg;*.jpeg"
};

// A column of a list view: its header and its width at 96 dots per inch.
struct TListColumn {
  std::string Caption;  // UTF-8
  int Width = 0;
};

struct TControlSpec {
  std::string Name;
  TControlKind Kind = TControlKind::Label;
  std::string Parent;  // empty: the window itself; for menu items, the menu
  TPlace Place;

  // Texts are UTF-8. A combo box's Caption is the text of its edit part.
  std::string Caption;
  std::vector<std::string> Items;
  std::string Hint;  // shown when not empty
  TTextAlign Alignment = TTextAlign::Left;
  bool AutoSize = false;  // labels: the place is the designer's, the view may fit the text

  // Start values.
  int ItemIndex = -1;
  bool Checked = false;
  bool Checkable = false;  // menu items: shows a tick
  int MinValue = 0;
  int MaxValue = 0;
  int Value = 0;
  int Increment = 1;
  bool Enabled = true;

  // Appearance. No font means the parent's font; no colour means the parent's colour.
  std::optional<TFont> Font;
  std::optional<TColor> Color;
  TCursorKind Cursor = TCursorKind::Default;

  // Shapes: a rectangle filled with the brush colour, which is the colour setting. The
  // colour dialog keeps the colour it opens on here too.
  TColor BrushColor = clWhite;
  TPenKind Pen = TPenKind::Solid;  // one pixel, black

  // Speed buttons: a group keeps exactly one button down.
  int Tag = 0;
  int GroupIndex = 0;
  bool Down = false;
  bool Flat = false;

  // The picture resource shown by an image or on a button (see ui/table/ControlPictures.h).
  std::string Picture;
  bool Stretch = false;
  bool Transparent = false;
  bool Center = false;

  // Panels.
  TBevelCut BevelInner = TBevelCut::None;
  TBevelCut BevelOuter = TBevelCut::Raised;
  int BevelWidth = 1;

  // Combo boxes: typing into the edit part is allowed.
  bool Editable = false;

  // Memos, and labels whose text wraps at their width.
  bool ReadOnly = false;
  bool WordWrap = false;
  bool ScrollBars = false;

  // Open-picture and open-file dialogs.
  std::vector<TFileFilter> Filters;

  // List views.
  std::vector<TListColumn> Columns;

  // Push buttons: Enter presses the default one wherever the focus is, unless another
  // push button has it; Esc presses the cancel one.
  bool Default = false;
  bool Cancel = false;
};

struct TFormSpec {
  std::string Name;       // "Form1"
  std::string ClassName;  // "TForm1"
  std::string Caption;    // UTF-8
  int ClientWidth = 0;
  int ClientHeight = 0;
  // Both windows have a single fixed border; the close box is always there.
  bool MinimizeBox = false;
  bool MaximizeBox = false;
  TFormPlacement Placement = TFormPlacement::ScreenCenter;
  TColor Color = clBtnFace;
  TFont Font;
  std::string Menu;  // name of the main menu control, empty when none
  std::string Icon;  // icon resource, empty for the application's own
  // In creation order: a parent comes before its children, and later siblings lie
  // above earlier ones.
  std::vector<TControlSpec> Controls;
};

const TFormSpec& MainFormTable();
const TFormSpec& AboutFormTable();
const TFormSpec& CalendarsFormTable();

// Null when the form has no control of that name.
const TControlSpec* FindControl(const TFormSpec& form, std::string_view name);

// The font a control shows: its own, else its parent's, up to the window's.
TFont EffectiveFont(const TFormSpec& form, const TControlSpec& control);

// The parts of an element class's row (colour boxes and their shadows, eyedroppers,
// frame chooser, number field): a dialog that holds such a row shows them with the main
// window's own views, so that both windows look and behave alike.
bool ShownAsOnTheMainWindow(const TControlSpec& control);

// The control's place in the window's client area: its parents' places added up.
TPlace ClientPlace(const TFormSpec& form, const TControlSpec& control);

}  // namespace zorvel
