#pragma once
#include <functional>
#include <string>

#include "calendars/CalendarSource.h"
#include "render/CalendarStyle.h"
#include "settings/SettingsLimits.h"
#include "ui/ColorBoxes.h"
#include "ui/ScreenAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Edit.h"
#include "ui/controls/ListView.h"
#include "ui/controls/SpinEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

// How a source fared when it was last read; an empty function knows of no read.
using TSourceStateOf = std::function<TSourceState(const TCalendarSource&)>;
// The platform's door between system text (paths, the error box) and our UTF-8.
using TTextConversion = std::function<std::string(const std::string&)>;

struct TForm3Services {
  IOpenCalendarDialog& FileDialog;
  IMessageBox& Errors;
  TSourceStateOf StateOf;
  TTextConversion SystemToUtf8;
  TTextConversion Utf8ToSystem;
  // The system's colour dialog and the screen, which the colour boxes and the eyedroppers
  // use as on the main window.
  IColorDialog& ColorDialog;
  IScreenAccess& Screen;
};

// What the dialog edits: the calendars, and how their events are drawn and listed.
struct TCalendarsSettings {
  TCalendarChoice Calendars;
  TElementStyle EventStyle = DefaultCalendarStyle().Elements[ekEvenement];
  TAgendaStyle Agenda;
  friend bool operator==(const TCalendarsSettings&, const TCalendarsSettings&) = default;
};

// What a role and a state read as in the list.
const std::string& RoleCaption(TSourceRole role);
std::string StateCaption(const TSourceState& state);
// An address the program can fetch: http://, https:// or webcal://, then something.
// (calendars/KeptCopy.h's IsCalendarAddress only tells an address from a file.)
bool IsFetchableAddress(const std::string& text);

// The calendars dialog: it edits a copy of the user's choice, and gives it back only
// on OK. Its controls' state is the dialog's own; a platform view mirrors them and
// calls the handlers.
class TForm3 : public TControl {
 public:
  explicit TForm3(TForm3Services services);

  TListView ListView1{"ListView1"};
  TButton ButtonAddFile{"ButtonAddFile"}, ButtonRemove{"ButtonRemove"}, ButtonUp{"ButtonUp"}, ButtonDown{"ButtonDown"};
  TComboBox ComboRole{"ComboRole", 3};  // in TSourceRole order
  TEdit EditAddress{"EditAddress"};
  TButton ButtonAddAddress{"ButtonAddAddress"};
  TCheckBox CheckHolidays{"CheckHolidays", false};
  // The events class, drawn in the dates' font: a row as on the main window.
  TShape ShapeEventText{"ShapeEventText", clBlack}, ShapeEventBack{"ShapeEventBack", clWhite},
      ShapeEventFrame{"ShapeEventFrame", clBlack};
  TImage ImageEventText{"ImageEventText", true}, ImageEventBack{"ImageEventBack", true};
  TComboBox ComboEventFrame{"ComboEventFrame", kFrameKindItems};
  TSpinEdit SpinEventTransparency{"SpinEventTransparency", kTransparencyRange.Min, kTransparencyRange.Max, 0};
  TCheckBox CheckAgenda{"CheckAgenda", false};
  TSpinEdit SpinAgendaLines{"SpinAgendaLines", kAgendaLinesMin, kAgendaLinesMax, TAgendaStyle{}.Lines};
  TColorDialog ColorDialog1;
  TTimer Timer1{"Timer1"};  // its enabled state is the eyedropper flag
  TButton ButtonOk{"ButtonOk"}, ButtonCancel{"ButtonCancel"};

  // Opens on a copy of `settings`; what the view shows from now on.
  void Show(const TCalendarsSettings& settings);
  bool Visible() const { return visible_; }
  bool Accepted() const { return accepted_; }
  // The choice as edited so far.
  TCalendarChoice Choice() const;
  // Everything as edited so far.
  TCalendarsSettings Settings() const;
  TElementStyle EventStyle() const;
  TAgendaStyle Agenda() const;

  void ListView1Click(int row);
  void ComboRoleChange();
  void ButtonAddFileClick();
  // False when the address was refused (the user was told why).
  bool ButtonAddAddressClick();
  void ButtonRemoveClick();
  void ButtonUpClick();
  void ButtonDownClick();
  // An address typed but not yet added goes in first; a refused one keeps the dialog open.
  // Numbers typed out of range are brought within their ranges.
  void ButtonOkClick();
  // Cancel, Esc and the close box: nothing changes.
  void ButtonCancelClick();
  // The number of lines means something only while the agenda is shown.
  void CheckAgendaClick();

  // The colour boxes' clicks and the eyedroppers' drags.
  TColorBoxes& ColorBoxes() { return colorBoxes_; }

  // The control the table's entry of that name shows, null for labels, the note, the
  // shadows and the eyedroppers' panels.
  TControl* FindControl(const std::string& name);

 private:
  bool Add(TCalendarSource source);
  void Move(int by);
  void ShowSources(int selected);
  void FollowSelection();
  void Refuse(const std::string& message);
  void ShowEvents(const TElementStyle& style, const TAgendaStyle& agenda);

  TForm3Services services_;
  TColorBoxes colorBoxes_;
  std::vector<TCalendarSource> sources_;
  std::string lastFile_;
  bool visible_ = false;
  bool accepted_ = false;
};

}  // namespace zorvel
