/*
 * Edits a list of calendars and the look of their events on a private copy. Show fills sources_
 * and the controls, the handlers change them, and Settings gathers the result. sources_ is the
 * real list: after a change ShowSources rebuilds ListView1 from it, so a row number is also an
 * index into sources_, and FollowSelection then adjusts the role box and buttons. OK and Cancel
 * both hide the dialog and differ in accepted_, so a caller has to check Accepted() before using
 * Settings().
 */
#include "ui/Form3.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "calendars/KeptCopy.h"

namespace zorvel {
namespace {

constexpr const char* kBadAddress =
    "Адрес календаря должен начинаться с http://, https:// или webcal:// (например, "
    "https://example.org/calendar.ics)";
constexpr const char* kAlreadyListed = "Этот календарь уже есть в списке";

std::string Trimmed(const std::string& text) {
  // The unsigned char parameter matters: std::isspace is undefined for negative values, which the
  // bytes of UTF-8 Cyrillic can be as plain char.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(text.begin(), text.end(), blank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  // For blank text first is end() and last is begin(), so the test fails and the result is empty;
  // "  ab " gives offsets 2 and 4, hence "ab".
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

const std::string& RoleCaption(TSourceRole role) {
  // Indexed by the role's numeric value, so the order must follow TSourceRole; at() throws for a
  // value above 2.
  static const std::array<std::string, 3> captions = {"выходные", "рабочие дни", "события"};
  return captions.at(static_cast<size_t>(role));
}

std::string StateCaption(const TSourceState& state) {
  // An error wins over the date of a read, so a source that has both shows the error.
  if (!state.Error.empty()) return state.Error;
  if (!state.LastRead.empty()) return "прочитан " + state.LastRead;
  return "ещё не читался";
}

bool IsFetchableAddress(const std::string& text) {
  if (!IsCalendarAddress(text)) return false;
  const std::string rest = text.substr(text.find("://") + 3);
  return !rest.empty() && rest.front() != '/' &&
         std::none_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Members are built in declaration order, so services_ must stay declared before colorBoxes_,
// which takes services_.Screen from it.
TForm3::TForm3(TForm3Services services)
    : TControl("Form3"),
      ColorDialog1("ColorDialog1", services.ColorDialog),
      services_(std::move(services)),
      colorBoxes_(ColorDialog1, services_.Screen, Timer1,
                  {{ImageEventText, ShapeEventText, nullptr}, {ImageEventBack, ShapeEventBack, nullptr}}) {}

void TForm3::Show(const TCalendarsSettings& settings) {
  const TCalendarChoice& choice = settings.Calendars;
  sources_ = choice.Sources;
  CheckHolidays.SetChecked(choice.RussianHolidays);
  ShowEvents(settings.EventStyle, settings.Agenda);
  EditAddress.SetText("");
  ListView1.SetItemIndex(-1);
  ShowSources(sources_.empty() ? -1 : 0);
  // Cleared on each opening, so that an earlier OK does not count for this one.
  accepted_ = false;
  Assign(visible_, true);
}

TCalendarChoice TForm3::Choice() const { return {CheckHolidays.Checked(), sources_}; }

TCalendarsSettings TForm3::Settings() const { return {Choice(), EventStyle(), Agenda()}; }

// A number field's text that is no whole number reads as its minimum, as on the main window.
TElementStyle TForm3::EventStyle() const {
  TElementStyle style;
  style.TextColor = ShapeEventText.BrushColor();
  style.BackColor = ShapeEventBack.BrushColor();
  style.Frame = ComboEventFrame.ItemIndex();
  style.FrameColor = ShapeEventFrame.BrushColor();
  style.Transparency = SpinEventTransparency.Value();
  return style;
}

TAgendaStyle TForm3::Agenda() const { return {CheckAgenda.Checked(), SpinAgendaLines.Value()}; }

void TForm3::ShowEvents(const TElementStyle& style, const TAgendaStyle& agenda) {
  ShapeEventText.SetBrushColor(style.TextColor);
  ShapeEventBack.SetBrushColor(style.BackColor);
  ShapeEventFrame.SetBrushColor(style.FrameColor);
  ComboEventFrame.SetItemIndex(style.Frame);
  SpinEventTransparency.SetValue(style.Transparency);
  CheckAgenda.SetChecked(agenda.Shown);
  SpinAgendaLines.SetValue(agenda.Lines);
  // Called directly so that the line count's enabled state matches the box just set.
  CheckAgendaClick();
}

void TForm3::CheckAgendaClick() { SpinAgendaLines.SetEnabled(CheckAgenda.Checked()); }

void TForm3::ListView1Click(int row) {
  ListView1.SetItemIndex(row);
  FollowSelection();
}

void TForm3::ComboRoleChange() {
  const int row = ListView1.ItemIndex();
  const int role = ComboRole.ItemIndex();
  // Either index is -1 when nothing is selected, and neither may then reach the cast or the array
  // access.
  if (row < 0 || role < 0) return;
  sources_[static_cast<size_t>(row)].Role = static_cast<TSourceRole>(role);
  ShowSources(row);
}

void TForm3::ButtonAddFileClick() {
  // The dialog starts from the last file chosen. The copy keeps lastFile_ unchanged when Execute
  // returns false, while a file refused as a duplicate is still remembered.
  std::string chosen = lastFile_;
  if (!services_.FileDialog.Execute(chosen)) return;
  lastFile_ = chosen;
  Add({TSourceRole::Off, chosen});
}

bool TForm3::ButtonAddAddressClick() {
  const std::string address = Trimmed(EditAddress.Text());
  if (!IsFetchableAddress(address)) {
    Refuse(kBadAddress);
    return false;
  }
  // Locations are held in system text, which ShowSources converts back for display, so the typed
  // UTF-8 is converted here. A duplicate returns before the field is cleared, leaving the text to
  // be corrected.
  if (!Add({TSourceRole::Off, services_.Utf8ToSystem(address)})) return false;
  EditAddress.SetText("");
  return true;
}

void TForm3::ButtonRemoveClick() {
  const int row = ListView1.ItemIndex();
  if (row < 0) return;
  sources_.erase(sources_.begin() + row);
  // Selects the row that moved into the gap, or the new last one: removing row 2 of 3 gives min(2,
  // 1) = 1, and removing the only row gives min(0, -1) = -1, no selection.
  ShowSources(std::min(row, static_cast<int>(sources_.size()) - 1));
}

void TForm3::ButtonUpClick() { Move(-1); }
void TForm3::ButtonDownClick() { Move(+1); }

void TForm3::ButtonOkClick() {
  // A duplicate address is refused as well, so OK then leaves the dialog open with the text still
  // in the field.
  if (!Trimmed(EditAddress.Text()).empty() && !ButtonAddAddressClick()) return;
  // OK can come with the focus still in a number field (Enter, where the system's dialog
  // manager takes it there): a number typed out of range comes within it as leaving the
  // field would bring it.
  SpinEventTransparency.LoseFocus();
  SpinAgendaLines.LoseFocus();
  accepted_ = true;
  Assign(visible_, false);
}

void TForm3::ButtonCancelClick() {
  accepted_ = false;
  Assign(visible_, false);
}

TControl* TForm3::FindControl(const std::string& name) {
  for (TControl* control :
       std::initializer_list<TControl*>{&ListView1,      &ButtonAddFile,   &ButtonRemove,    &ButtonUp,
                                        &ButtonDown,     &ComboRole,       &EditAddress,     &ButtonAddAddress,
                                        &CheckHolidays,  &ShapeEventText,  &ShapeEventBack,  &ShapeEventFrame,
                                        &ImageEventText, &ImageEventBack,  &ComboEventFrame, &SpinEventTransparency,
                                        &CheckAgenda,    &SpinAgendaLines, &ButtonOk,        &ButtonCancel}) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

// A source already listed would only be read twice; the new one is selected.
bool TForm3::Add(TCalendarSource source) {
  // Only the location is compared, by exact text: a listed source with another role still counts
  // as the same.
  const auto same = [&](const TCalendarSource& listed) { return listed.Location == source.Location; };
  if (std::any_of(sources_.begin(), sources_.end(), same)) {
    Refuse(kAlreadyListed);
    return false;
  }
  // The move has to follow the duplicate check, because the lambda reads source by reference.
  sources_.push_back(std::move(source));
  ShowSources(static_cast<int>(sources_.size()) - 1);
  return true;
}

void TForm3::Move(int by) {
  const int row = ListView1.ItemIndex();
  const int to = row + by;
  // The test of row is needed beside those of to: with no selection, moving down gives -1 + 1 = 0,
  // which would look like a valid target.
  if (row < 0 || to < 0 || to >= static_cast<int>(sources_.size())) return;
  std::swap(sources_[static_cast<size_t>(row)], sources_[static_cast<size_t>(to)]);
  ShowSources(to);
}

void TForm3::ShowSources(int selected) {
  std::vector<TListView::TRow> rows;
  for (const TCalendarSource& source : sources_) {
    const TSourceState state = services_.StateOf ? services_.StateOf(source) : TSourceState{};
    rows.push_back({RoleCaption(source.Role), services_.SystemToUtf8(source.Location), StateCaption(state)});
  }
  ListView1.SetRows(std::move(rows));
  // Set after the rows, as the index refers to the new list; callers pass -1 for no selection.
  ListView1.SetItemIndex(selected);
  FollowSelection();
}

// The role, the removal and the moves act on the selected row, and only where they can.
void TForm3::FollowSelection() {
  // With three rows, row 0 disables Up, row 2 disables Down and row 1 allows both; -1 empties the
  // role box and disables all four controls.
  const int row = ListView1.ItemIndex();
  const int last = static_cast<int>(sources_.size()) - 1;
  ComboRole.SetItemIndex(row < 0 ? -1 : static_cast<int>(sources_[static_cast<size_t>(row)].Role));
  ComboRole.SetEnabled(row >= 0);
  ButtonRemove.SetEnabled(row >= 0);
  ButtonUp.SetEnabled(row > 0);
  ButtonDown.SetEnabled(row >= 0 && row < last);
}

void TForm3::Refuse(const std::string& message) { ShowErrorBox(services_.Errors, services_.Utf8ToSystem(message)); }

}  // namespace zorvel
