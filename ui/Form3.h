#pragma once
#include <functional>
#include <string>

#include "calendars/CalendarSource.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Edit.h"
#include "ui/controls/ListView.h"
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
  TButton ButtonOk{"ButtonOk"}, ButtonCancel{"ButtonCancel"};

  // Opens on a copy of `choice`; what the view shows from now on.
  void Show(const TCalendarChoice& choice);
  bool Visible() const { return visible_; }
  bool Accepted() const { return accepted_; }
  // The choice as edited so far.
  TCalendarChoice Choice() const;

  void ListView1Click(int row);
  void ComboRoleChange();
  void ButtonAddFileClick();
  // False when the address was refused (the user was told why).
  bool ButtonAddAddressClick();
  void ButtonRemoveClick();
  void ButtonUpClick();
  void ButtonDownClick();
  // An address typed but not yet added goes in first; a refused one keeps the dialog open.
  void ButtonOkClick();
  // Cancel, Esc and the close box: nothing changes.
  void ButtonCancelClick();

  // The control the table's entry of that name shows, null for labels and the note.
  TControl* FindControl(const std::string& name);

 private:
  bool Add(TCalendarSource source);
  void Move(int by);
  void ShowSources(int selected);
  void FollowSelection();
  void Refuse(const std::string& message);

  TForm3Services services_;
  std::vector<TCalendarSource> sources_;
  std::string lastFile_;
  bool visible_ = false;
  bool accepted_ = false;
};

}  // namespace zorvel
