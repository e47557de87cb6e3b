/*
 * Drives the calendars dialog TForm3 through its handlers, with recording fakes in place of the
 * file dialog, message box, colour dialog and screen. A test shows the form on some settings,
 * performs user actions, then reads the settings, the controls and the fakes' logs. The
 * Form3Handlers tests cover the source list and the address field, many of them as rows of kCases
 * run through Perform; the Form3Events tests cover the events' look, the agenda and the colour
 * boxes. Show comes first, since it fills what the actions change. Settings stay readable after
 * Cancel, so Accepted alone tells confirmed edits from dropped ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/FakeFormServices.h"
#include "ui/Form3.h"

namespace zorvel {
namespace {

// Confirms with the next path queued, or cancels when none is.
struct TFakeCalendarFileDialog : IOpenCalendarDialog {
  std::deque<std::string> Choices;
  std::vector<std::string> OpenedOn;
  bool Execute(std::string& fileName) override {
    // Logged before the name is overwritten, so OpenedOn holds what the form proposed, even for a
    // visit that ends in a cancel.
    OpenedOn.push_back(fileName);
    if (Choices.empty()) return false;
    fileName = Choices.front();
    Choices.pop_front();
    return true;
  }
};

// Keeps each message instead of blocking on a box; the second string is dropped, so no test here
// can check it.
struct TFakeBox : IMessageBox {
  std::vector<std::string> Texts;
  void ShowError(const std::string& text, const std::string&) override { Texts.push_back(text); }
};

// Stands for both text conversions where a test is not about them, so paths and messages come out
// byte for byte as they went in.
std::string Same(const std::string& text) { return text; }

// The dialog opened on these calendars, the events' look and the agenda as they come.
TCalendarsSettings Opening(const TCalendarChoice& calendars) {
  TCalendarsSettings settings;
  settings.Calendars = calendars;
  return settings;
}

// Form is declared last because it is built from the members above it: members are constructed in
// declaration order and destroyed in reverse, so the fakes exist for the form's whole life.
struct Form3Fixture {
  TFakeCalendarFileDialog Files;
  TFakeBox Errors;
  TFakeColorDialog Colors;
  TFakeScreen Screen;
  TForm3 Form{{Files, Errors, {}, Same, Same, Colors, Screen}};
};

// One source for each of three roles and three kinds of location, so a mixed-up row or role shows
// in a comparison. They must stay above kCases, which copies them: within one source file such
// constants are initialised from top to bottom.
const TCalendarSource A{TSourceRole::Off, "/home/u/a.ics"};
const TCalendarSource B{TSourceRole::Work, "https://b.example/b.ics"};
const TCalendarSource C{TSourceRole::Events, "webcal://c.example/c"};

// One user action in the dialog.
struct TStep {
  // Number is the row for Select, the role's index for Role and zero or not for Tick; Text is the
  // path for File and the field's content for Type. The other kinds use neither.
  enum TKind { Select, Remove, Up, Down, Role, File, FileCancelled, Type, AddAddress, Tick, Ok, Cancel };
  // Left implicit, with defaults, so that a table row can write a step as {TStep::Ok} or
  // {TStep::Select, 1}.
  TStep(TKind kind, int number = 0, std::string text = {}) : Kind(kind), Number(number), Text(std::move(text)) {}
  TKind Kind;
  int Number;
  std::string Text;
};

struct TCase {
  const char* Name;
  TCalendarChoice Start;
  std::vector<TStep> Steps;
  bool Open;      // still open after the steps
  bool Accepted;  // closed by OK
  // Compared after a cancel and in a dialog still open as well. It is the form's working copy at
  // the end of the steps, not necessarily a choice the user confirmed.
  TCalendarChoice Result;
  size_t Messages;
};

// Translates a step into the calls a user's action would cause. Where a control's change has a
// handler of its own, the value is set first and the handler called after it, since the handler
// reads the control.
void Perform(Form3Fixture& fx, const TStep& step) {
  TForm3& f = fx.Form;
  switch (step.Kind) {
    case TStep::Select:
      return f.ListView1Click(step.Number);
    case TStep::Remove:
      return f.ButtonRemoveClick();
    case TStep::Up:
      return f.ButtonUpClick();
    case TStep::Down:
      return f.ButtonDownClick();
    case TStep::Role:
      f.ComboRole.SetItemIndex(step.Number);
      return f.ComboRoleChange();
    case TStep::File:
      // The path is queued just before the click that takes it, so the queue is empty again
      // afterwards and a later FileCancelled step really is a cancel.
      fx.Files.Choices.push_back(step.Text);
      return f.ButtonAddFileClick();
    case TStep::FileCancelled:
      return f.ButtonAddFileClick();
    case TStep::Type:
      // Only fills the field. The address joins the list at AddAddress, or at Ok if it is still
      // waiting there.
      return f.EditAddress.SetText(step.Text);
    case TStep::AddAddress:
      // This handler returns whether the address was accepted; the result is dropped because the
      // cases judge by the list and the number of messages.
      f.ButtonAddAddressClick();
      return;
    case TStep::Tick:
      return f.CheckHolidays.SetChecked(step.Number != 0);
    case TStep::Ok:
      return f.ButtonOkClick();
    case TStep::Cancel:
      return f.ButtonCancelClick();
  }
}

// Show selects the first row, so a Remove with no Select before it takes A from {A, B}. The
// selection keeps its index after a removal: with row 1 of {A, B, C} selected, the first Remove
// takes B, C moves up to row 1, and the second takes C. It follows a moved row instead: C goes
// from 2 to 1 to 0 in two Ups. The case with 3 messages counts one for the file, one for the add
// button and one for OK, which finds the refused address still in the field.
const TCase kCases[] = {
    {"OK with no change gives the same choice", {true, {A, B}}, {{TStep::Ok}}, false, true, {true, {A, B}}, 0},
    {"Cancel after changes is no choice",
     {true, {A, B}},
     {{TStep::Remove}, {TStep::Tick, 0}, {TStep::Cancel}},
     false,
     false,
     {false, {B}},
     0},
    {"Remove takes the selected row",
     {false, {A, B, C}},
     {{TStep::Select, 1}, {TStep::Remove}, {TStep::Ok}},
     false,
     true,
     {false, {A, C}},
     0},
    {"Remove twice takes the row that came up",
     {false, {A, B, C}},
     {{TStep::Select, 1}, {TStep::Remove}, {TStep::Remove}, {TStep::Ok}},
     false,
     true,
     {false, {A}},
     0},
    {"Up swaps with the row above",
     {false, {A, B, C}},
     {{TStep::Select, 2}, {TStep::Up}, {TStep::Up}, {TStep::Ok}},
     false,
     true,
     {false, {C, A, B}},
     0},
    {"Down swaps with the row below",
     {false, {A, B, C}},
     {{TStep::Select, 0}, {TStep::Down}, {TStep::Ok}},
     false,
     true,
     {false, {B, A, C}},
     0},
    {"Up at the top and down at the bottom move nothing",
     {false, {A, B}},
     {{TStep::Select, 0}, {TStep::Up}, {TStep::Select, 1}, {TStep::Down}, {TStep::Ok}},
     false,
     true,
     {false, {A, B}},
     0},
    {"The role box sets the selected row's role",
     {false, {A, B, C}},
     {{TStep::Select, 1}, {TStep::Role, 2}, {TStep::Select, 0}, {TStep::Role, 1}, {TStep::Ok}},
     false,
     true,
     {false, {{TSourceRole::Work, A.Location}, {TSourceRole::Events, B.Location}, C}},
     0},
    {"A chosen file comes last, as days off",
     {false, {B}},
     {{TStep::File, 0, "/home/u/prod.ics"}, {TStep::Ok}},
     false,
     true,
     {false, {B, {TSourceRole::Off, "/home/u/prod.ics"}}},
     0},
    {"A cancelled file dialog adds nothing",
     {false, {B}},
     {{TStep::FileCancelled}, {TStep::Ok}},
     false,
     true,
     {false, {B}},
     0},
    {"An address is added without its blanks",
     {false, {}},
     {{TStep::Type, 0, "  https://x.example/cal.ics "}, {TStep::AddAddress}, {TStep::Ok}},
     false,
     true,
     {false, {{TSourceRole::Off, "https://x.example/cal.ics"}}},
     0},
    {"A webcal address in capitals is an address",
     {false, {}},
     {{TStep::Type, 0, "WEBCAL://x.example/c"}, {TStep::AddAddress}, {TStep::Ok}},
     false,
     true,
     {false, {{TSourceRole::Off, "WEBCAL://x.example/c"}}},
     0},
    {"Another scheme is refused with a message",
     {false, {A}},
     {{TStep::Type, 0, "ftp://x.example/cal.ics"}, {TStep::AddAddress}, {TStep::Type, 0, ""}, {TStep::Ok}},
     false,
     true,
     {false, {A}},
     1},
    {"OK adds an address typed and not yet added",
     {false, {A}},
     {{TStep::Type, 0, "http://x.example/c"}, {TStep::Ok}},
     false,
     true,
     {false, {A, {TSourceRole::Off, "http://x.example/c"}}},
     0},
    {"OK with a refused address keeps the dialog open",
     {false, {A}},
     {{TStep::Type, 0, "x.example"}, {TStep::Ok}},
     true,
     false,
     {false, {A}},
     1},
    {"A source already listed is refused, at OK too",
     {false, {A, B}},
     {{TStep::File, 0, A.Location}, {TStep::Type, 0, B.Location}, {TStep::AddAddress}, {TStep::Ok}},
     true,
     false,
     {false, {A, B}},
     3},
    {"The holidays tick", {false, {A}}, {{TStep::Tick, 1}, {TStep::Ok}}, false, true, {true, {A}}, 0},
};

// Each case gets a fresh fixture, so neither the selection, the queued paths nor the message count
// carries over. The case's name is printed on failure, as all cases share these four checks.
TEST(Form3Handlers, EachActionChangesTheCopyAndOnlyOkGivesItBack) {
  for (const TCase& test : kCases) {
    Form3Fixture fx;
    fx.Form.Show(Opening(test.Start));
    for (const TStep& step : test.Steps) Perform(fx, step);
    EXPECT_EQ(fx.Form.Visible(), test.Open) << test.Name;
    EXPECT_EQ(fx.Form.Accepted(), test.Accepted) << test.Name;
    EXPECT_EQ(fx.Form.Choice(), test.Result) << test.Name;
    EXPECT_EQ(fx.Errors.Texts.size(), test.Messages) << test.Name;
  }
}

TEST(Form3Handlers, ARefusedAddressSaysWhatAnAddressIs) {
  Form3Fixture fx;
  fx.Form.Show({});
  fx.Form.EditAddress.SetText("calendar.ics");
  EXPECT_FALSE(fx.Form.ButtonAddAddressClick());
  ASSERT_EQ(fx.Errors.Texts.size(), 1u);
  // The message must name the accepted schemes, so that the user can correct the text, which is
  // left in the field.
  EXPECT_NE(fx.Errors.Texts[0].find("http://, https:// или webcal://"), std::string::npos);
  EXPECT_EQ(fx.Form.EditAddress.Text(), "calendar.ics");  // left to correct
}

TEST(Form3Handlers, AddressesTheProgramCanFetch) {
  const std::pair<const char*, bool> cases[] = {
      {"http://x", true},         {"https://x.example/c.ics", true},
      {"webcal://x/c", true},     {"HTTPS://X", true},
      {"http://", false},         {"https://", false},
      {"ftp://x/c.ics", false},   {"file:///c.ics", false},
      {"x.example/c.ics", false}, {"https://a b/c", false},
      {"http:///c", false},       {"", false},
      {"webcal:x/c", false},      {" https://x", false},
  };
  for (const auto& [text, good] : cases) EXPECT_EQ(IsFetchableAddress(text), good) << text;
}

TEST(Form3Handlers, RowsShowRoleLocationAndState) {
  TFakeCalendarFileDialog files;
  TFakeBox errors;
  // Gives the three states a row can show: A was read without error, B has an earlier reading and
  // a later error, and C has no state at all.
  const auto stateOf = [](const TCalendarSource& source) -> TSourceState {
    if (source == A) return {"01.01.2027 10:15", ""};
    if (source == B) return {"31.12.2026 09:00", "Сервер не ответил за 15 с"};
    return {};
  };
  TFakeColorDialog colors;
  TFakeScreen screen;
  TForm3 form{{files, errors, stateOf, Same, Same, colors, screen}};
  form.Show(Opening({false, {A, B, C}}));
  // For B the error takes the place of the date of the last reading; an empty state is worded as
  // not yet read.
  const std::vector<TListView::TRow> expected = {
      {"выходные", A.Location, "прочитан 01.01.2027 10:15"},
      {"рабочие дни", B.Location, "Сервер не ответил за 15 с"},
      {"события", C.Location, "ещё не читался"},
  };
  EXPECT_EQ(form.ListView1.Rows(), expected);
}

// Paths come and go as system text; the list and the box speak through the platform's door.
TEST(Form3Handlers, TextCrossesThePlatformsDoor) {
  TFakeCalendarFileDialog files;
  TFakeBox errors;
  TFakeColorDialog colors;
  TFakeScreen screen;
  // The two conversions put different marks on the text, so a missing, doubled or swapped one
  // shows. The first is applied to what the list displays, the second to what the form stores or
  // hands to the message box.
  TForm3 form{{files,
               errors,
               {},
               [](const std::string& s) { return "u(" + s + ")"; },
               [](const std::string& s) { return "s(" + s + ")"; },
               colors,
               screen}};
  form.Show(Opening({false, {A}}));
  EXPECT_EQ(form.ListView1.Rows()[0][1], "u(" + A.Location + ")");
  form.EditAddress.SetText("https://x/c");
  form.ButtonAddAddressClick();
  // The stored location is the converted text, not the characters as typed.
  EXPECT_EQ(form.Choice().Sources.back().Location, "s(https://x/c)");
  form.EditAddress.SetText("nope");
  form.ButtonAddAddressClick();
  ASSERT_EQ(errors.Texts.size(), 1u);
  EXPECT_TRUE(errors.Texts[0].starts_with("s(Адрес календаря"));
}

TEST(Form3Handlers, TheSelectionDecidesWhatCanBeDone) {
  // What the controls must show for a selected row; -1 stands for no selection, which leaves the
  // role box empty and all four controls disabled.
  struct TExpect {
    int Select;
    bool Role, Remove, Up, Down;
    int RoleIndex;
  };
  const TExpect cases[] = {
      {-1, false, false, false, false, -1},
      {0, true, true, false, true, static_cast<int>(A.Role)},
      {1, true, true, true, true, static_cast<int>(B.Role)},
      {2, true, true, true, false, static_cast<int>(C.Role)},
  };
  // One form serves all the rows in turn, so each click must also undo what the one before it
  // enabled: Up is off at row 0, on at row 1, and Down goes off only at row 2, the last.
  Form3Fixture fx;
  fx.Form.Show(Opening({false, {A, B, C}}));
  for (const TExpect& test : cases) {
    fx.Form.ListView1Click(test.Select);
    TForm3& f = fx.Form;
    EXPECT_EQ(f.ComboRole.Enabled(), test.Role) << test.Select;
    EXPECT_EQ(f.ButtonRemove.Enabled(), test.Remove) << test.Select;
    EXPECT_EQ(f.ButtonUp.Enabled(), test.Up) << test.Select;
    EXPECT_EQ(f.ButtonDown.Enabled(), test.Down) << test.Select;
    EXPECT_EQ(f.ComboRole.ItemIndex(), test.RoleIndex) << test.Select;
  }
}

// Opening again starts from the choice given, not from what a cancelled visit left; the
// first row is selected, and the file dialog opens where the last file was found.
TEST(Form3Handlers, EachShowingStartsAfresh) {
  Form3Fixture fx;
  fx.Form.Show(Opening({false, {A, B}}));
  fx.Form.EditAddress.SetText("https://left.example/c");
  // This path is consumed by the next line. The click after the second Show finds the queue empty
  // and is cancelled, but still logs the name it was opened on.
  fx.Files.Choices.push_back("/home/u/x.ics");
  fx.Form.ButtonAddFileClick();
  fx.Form.CheckHolidays.SetChecked(true);
  fx.Form.ButtonCancelClick();

  fx.Form.Show(Opening({false, {C}}));
  EXPECT_EQ(fx.Form.Choice(), (TCalendarChoice{false, {C}}));
  EXPECT_EQ(fx.Form.EditAddress.Text(), "");
  EXPECT_EQ(fx.Form.ListView1.ItemIndex(), 0);
  EXPECT_TRUE(fx.Form.Visible());
  EXPECT_FALSE(fx.Form.Accepted());
  fx.Form.ButtonAddFileClick();
  // The last file name outlives the cancelled visit, although the source added with it does not.
  EXPECT_EQ(fx.Files.OpenedOn, (std::vector<std::string>{"", "/home/u/x.ics"}));
}

// The colours all differ, and the agenda is on with 3 lines, so a field that is swapped, or lost
// to a default, makes the settings unequal.
const TCalendarsSettings kOwnLook{
    {false, {A}}, {RGBColor(10, 20, 30), RGBColor(40, 50, 60), fkWide, RGBColor(70, 80, 90), 25}, {true, 3}};

// The events' row and the agenda open on what they were given, and only OK gives the
// edits back; the next showing starts from what it is given again.
TEST(Form3Events, OkKeepsTheEditsAndCancelForgetsThem) {
  // Both endings run the same edits and expect the same Settings; they differ in Accepted alone.
  for (const bool ok : {true, false}) {
    Form3Fixture fx;
    TForm3& f = fx.Form;
    f.Show(kOwnLook);
    EXPECT_EQ(f.Settings(), kOwnLook);
    EXPECT_TRUE(f.SpinAgendaLines.Enabled());

    fx.Colors.Answers.push_back(RGBColor(200, 0, 0));
    f.ColorBoxes().BoxMouseDown(f.ShapeEventFrame);
    f.ComboEventFrame.SetItemIndex(fkDouble);
    f.SpinEventTransparency.SetValue(60);
    f.CheckAgenda.SetChecked(false);
    f.CheckAgendaClick();
    // Set while the agenda is off and its field disabled: the number is still kept, as {false, 9}
    // below expects.
    f.SpinAgendaLines.SetValue(9);
    ok ? f.ButtonOkClick() : f.ButtonCancelClick();

    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Accepted(), ok);
    const TCalendarsSettings edited{
        {false, {A}}, {RGBColor(10, 20, 30), RGBColor(40, 50, 60), fkDouble, RGBColor(200, 0, 0), 60}, {false, 9}};
    EXPECT_EQ(f.Settings(), edited) << ok;
    EXPECT_FALSE(f.SpinAgendaLines.Enabled());

    // Shown again on the same form, so the edits have to be overwritten by the given settings,
    // after OK as after Cancel.
    f.Show(kOwnLook);
    EXPECT_EQ(f.Settings(), kOwnLook);
  }
}

// OK on what was not touched gives back the defaults exactly: the settings file then
// gains no line for the events or the agenda.
TEST(Form3Events, OkOnTheDefaultsGivesThemBackUnchanged) {
  Form3Fixture fx;
  // Only the calendars are filled in; the look and the agenda keep the values their types start
  // with. The agenda starts off, hence the disabled line count.
  const TCalendarsSettings defaults = Opening({false, {A}});
  fx.Form.Show(defaults);
  EXPECT_FALSE(fx.Form.SpinAgendaLines.Enabled());
  fx.Form.ButtonOkClick();
  ASSERT_TRUE(fx.Form.Accepted());
  EXPECT_EQ(fx.Form.Settings(), defaults);
}

// A box takes the colour dialog's answer, which opens on its own last colour; a cancel
// leaves the box alone. The eyedropper fills its own box from the screen.
TEST(Form3Events, TheBoxesTakeTheirColourFromTheDialogOrTheScreen) {
  Form3Fixture fx;
  TForm3& f = fx.Form;
  f.Show(kOwnLook);
  // The first click is answered with a colour, the second with a cancel.
  fx.Colors.Answers = {RGBColor(1, 2, 3), std::nullopt};
  f.ColorBoxes().BoxMouseDown(f.ShapeEventText);
  f.ColorBoxes().BoxMouseDown(f.ShapeEventBack);
  EXPECT_EQ(f.ShapeEventText.BrushColor(), RGBColor(1, 2, 3));
  EXPECT_EQ(f.ShapeEventBack.BrushColor(), RGBColor(40, 50, 60));
  // The second opening proposes the colour confirmed in the first, not the (40, 50, 60) of the box
  // that was clicked.
  EXPECT_EQ(fx.Colors.OpenedOn, (std::vector<TColor>{clBlack, RGBColor(1, 2, 3)}));

  fx.Screen.Cursor = {5, 7};
  fx.Screen.Pixels[{5, 7}] = RGBColor(9, 99, 199);
  f.ColorBoxes().PipetteMouseDown(f.ImageEventBack);
  // The timer's enabled state marks a drag in progress: moves sample the screen only between press
  // and release.
  EXPECT_TRUE(f.Timer1.Enabled());
  f.ColorBoxes().PipetteMouseMove(f.ImageEventBack);
  f.ColorBoxes().PipetteMouseUp(f.ImageEventBack);
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_EQ(f.ShapeEventBack.BrushColor(), RGBColor(9, 99, 199));
  EXPECT_EQ(f.ShapeEventText.BrushColor(), RGBColor(1, 2, 3));
  EXPECT_EQ(f.EventStyle().BackColor, RGBColor(9, 99, 199));
}

// Numbers outside their fields' ranges, whether given or typed and confirmed with Enter,
// come back within them.
TEST(Form3Events, TheNumbersStayWithinTheirRanges) {
  // Hides the TCase above within this test. Lines is what must remain after typing: 12 comes back
  // as 10 and -3 as 1.
  struct TCase {
    int Given, Typed;
    int Lines;
  };
  for (const TCase& test : {TCase{0, 0, 1}, TCase{11, 11, 10}, TCase{10, 12, 10}, TCase{1, -3, 1}}) {
    Form3Fixture fx;
    TCalendarsSettings given = kOwnLook;
    given.Agenda.Lines = test.Given;
    fx.Form.Show(given);
    // Given values are limited at Show, before anything is typed; 0 becomes 1 and 11 becomes 10.
    EXPECT_EQ(fx.Form.Agenda().Lines, std::clamp(test.Given, 1, 10)) << test.Given;
    fx.Form.SpinAgendaLines.TypeText(std::to_string(test.Typed));
    fx.Form.SpinEventTransparency.TypeText("150");
    fx.Form.ButtonOkClick();
    EXPECT_EQ(fx.Form.Agenda().Lines, test.Lines) << test.Typed;
    EXPECT_EQ(fx.Form.EventStyle().Transparency, 100);
  }
}

}  // namespace
}  // namespace zorvel
