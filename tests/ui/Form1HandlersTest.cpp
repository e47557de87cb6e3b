/*
 * Drives the form's handlers directly, with fakes in place of the dialogs, screen, files and
 * install. Each test sets up what the fakes will answer, changes a control or calls a handler,
 * then reads back the controls, the fakes' records or the style. FormCreate is not called here, so
 * the tests start from the state the constructor leaves, without a settings file applied.
 */
#include <gtest/gtest.h>

#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

class Form1Handlers : public ::testing::Test {
 protected:
  TFormFixture fx;
  // Declared after the fixture because it is built from references to the fakes inside it; members
  // are destroyed in reverse order, so the form also goes first.
  std::unique_ptr<TForm1> form = fx.MakeForm();
};

TEST_F(Form1Handlers, TwoWeeksPerLineClearsAndGreysWeekNumbers) {
  form->AfficheSemaine.SetChecked(true);
  form->semaine.SetItemIndex(1);
  EXPECT_FALSE(form->AfficheSemaine.Checked());
  EXPECT_FALSE(form->AfficheSemaine.Enabled());
  // Going back to one week per line enables the box again but does not bring back the tick that
  // was taken away.
  form->semaine.SetItemIndex(0);
  EXPECT_TRUE(form->AfficheSemaine.Enabled());
  EXPECT_FALSE(form->AfficheSemaine.Checked());
}

TEST_F(Form1Handlers, VerticalWithTwoWeeksClearsWeekNumbersOnly) {
  // Starts from horizontal so that the later step to vertical is a real change of selection.
  form->Sens.SetItemIndex(orHorizontal);
  form->AfficheSemaine.SetChecked(true);
  form->semaine.SetItemIndex(1);
  form->AfficheSemaine.SetChecked(true);  // a box ticked while greyed, as a loaded file can
  form->Sens.SetItemIndex(orVertical);
  EXPECT_FALSE(form->AfficheSemaine.Checked());
  EXPECT_FALSE(form->AfficheSemaine.Enabled());
  // Ticked once more while vertical, the box keeps its tick on the way to horizontal: that
  // direction does not clear it.
  form->AfficheSemaine.SetChecked(true);
  form->Sens.SetItemIndex(orHorizontal);
  EXPECT_TRUE(form->AfficheSemaine.Checked());

  // With one week per line the move to vertical leaves the tick alone, so the clearing above needs
  // both conditions.
  form->semaine.SetItemIndex(0);
  form->AfficheSemaine.SetChecked(true);
  form->Sens.SetItemIndex(orVertical);
  EXPECT_TRUE(form->AfficheSemaine.Checked());
}

// The code is not the index plus one: index 0 gives 1 and index 1 gives 7. Taking index 1 first
// makes the return to 0 a change as well.
TEST_F(Form1Handlers, FirstWeekdayDerivesTheWeekStartCode) {
  form->Debutsemaine.SetItemIndex(1);
  EXPECT_EQ(form->WeekStartCode, 7);
  form->Debutsemaine.SetItemIndex(0);
  EXPECT_EQ(form->WeekStartCode, 1);
}

TEST_F(Form1Handlers, PositionPadsKeepOneButtonDownAndSetTheirCode) {
  form->ClickPositionButton(form->MMPos1);
  EXPECT_EQ(form->CalendarPosition, pcTopLeft);
  EXPECT_TRUE(form->MMPos1.Down());
  EXPECT_FALSE(form->SpeedButton3.Down());
  EXPECT_TRUE(form->SB0.Down());  // the other pad is left alone
  // A second click on the button that is already down must not release it, or the pad would show
  // no position.
  form->ClickPositionButton(form->MMPos1);
  EXPECT_TRUE(form->MMPos1.Down());
  form->ClickPositionButton(form->SB3);
  EXPECT_EQ(form->PicturePosition, pcBottomRight);
  EXPECT_EQ(form->CalendarPosition, pcTopLeft);
  EXPECT_FALSE(form->SB0.Down());
}

TEST_F(Form1Handlers, OnlyGroupsOneAndTwoWithTagsZeroToEightSetACode) {
  // The two numbers are the group and the tag. Tags 9 and -1 lie just outside the range, tag 4 is
  // valid but in group 3, and the last is the lowest int, written as a subtraction because
  // 2147483648 alone does not fit an int. After each click both positions must still be the ones
  // the form started with.
  TSpeedButton strangers[] = {{"a", 1, 9}, {"b", 1, -1}, {"c", 3, 4}, {"d", 2, -2147483647 - 1}};
  for (TSpeedButton& button : strangers) {
    form->MMPos1Click(button);
    EXPECT_EQ(form->CalendarPosition, pcBottom) << button.Name();
    EXPECT_EQ(form->PicturePosition, pcCentre) << button.Name();
  }
}

// The colour boxes share one dialog, which opens on its own last colour and not on the box's. It
// opens first on black; green is confirmed for ShapeCadreMois, so for ShapeJourFond it opens on
// green although that box is red. The second answer is a cancel, so the box stays red.
TEST_F(Form1Handlers, TheColourDialogOpensOnItsLastConfirmedColour) {
  form->ShapeJourFond.SetBrushColor(clRed);
  fx.ColorDialog.Answers = {RGBColor(0, 255, 0), std::nullopt};
  form->ColorBoxMouseDown(form->ShapeCadreMois);
  form->ColorBoxMouseDown(form->ShapeJourFond);
  EXPECT_EQ(fx.ColorDialog.OpenedOn, (std::vector<TColor>{clBlack, RGBColor(0, 255, 0)}));
  EXPECT_EQ(form->ShapeCadreMois.BrushColor(), RGBColor(0, 255, 0));
  EXPECT_EQ(form->ShapeJourFond.BrushColor(), clRed);
}

TEST_F(Form1Handlers, WeekdayAndMonthTextColoursColourTheirPanelCaptions) {
  const TColor blue = RGBColor(1, 2, 200);
  fx.ColorDialog.Answers = {blue, blue, blue};
  form->ColorBoxMouseDown(form->ShapeCouleurPolice);
  form->ColorBoxMouseDown(form->ShapeFonteMois);
  // Confirmed like the other two, but this colour does not reach a caption: Panel3 stays black.
  form->ColorBoxMouseDown(form->ShapeJourFonte);
  EXPECT_EQ(form->Panel1.Font().Color, blue);
  EXPECT_EQ(form->Panel2.Font().Color, blue);
  EXPECT_EQ(form->Panel3.Font().Color, clBlack);
}

TEST_F(Form1Handlers, AnEyedropperSamplesUnderTheCursorUntilReleased) {
  const TColor sampled = RGBColor(10, 20, 30);
  fx.Screen.Cursor = {300, 400};
  fx.Screen.Pixels[{300, 400}] = sampled;
  form->PipetteMouseDown(form->Image5);
  EXPECT_FALSE(form->Image5.Transparent());
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_NE(fx.Screen.Current, nullptr);
  // The move takes the colour. A press and release alone leave it as it was, as the next test
  // shows.
  form->PipetteMouseMove(form->Image5);
  form->PipetteMouseUp(form->Image5);
  EXPECT_EQ(form->ShapeFonteMois.BrushColor(), sampled);
  EXPECT_EQ(form->Panel2.Font().Color, sampled);
  EXPECT_TRUE(form->Image5.Transparent());
  EXPECT_FALSE(form->Timer1.Enabled());
  // The fake leaves Current as it is when a cursor is destroyed, so this equality proves that the
  // handle set on the press was given back, and just once.
  EXPECT_EQ(fx.Screen.Destroyed, std::vector<TCursorHandle>{fx.Screen.Current});
  form->PipetteMouseMove(form->Image5);  // idle: nothing is sampled
  EXPECT_EQ(fx.Screen.Loaded, 1);
}

TEST_F(Form1Handlers, AnEyedropperPressedAndReleasedWithoutMovingKeepsTheColour) {
  // Red at {0, 0} would show up in the box if the press or the release took a sample there.
  fx.Screen.Pixels[{0, 0}] = clRed;
  form->PipetteMouseDown(form->Image4);
  form->PipetteMouseUp(form->Image4);
  EXPECT_EQ(form->ShapeJourFond.BrushColor(), DefaultCalendarStyle().Elements[ekJour].BackColor);
}

TEST_F(Form1Handlers, LosingTheMouseCaptureEndsTheSampling) {
  form->PipetteMouseDown(form->Image10);
  // Losing the capture cleans up as a release does: the timer stops, the image turns transparent
  // again and the cursor is destroyed.
  form->PipetteMouseLost(form->Image10, TMouseLoss::CaptureTaken);
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_TRUE(form->Image10.Transparent());
  EXPECT_EQ(fx.Screen.Destroyed.size(), 1u);
  const TColor before = form->ShapePoliceNoSemaine.BrushColor();
  // From here sampling is over, so neither a move on another eyedropper nor the late release may
  // pick up this red.
  fx.Screen.Pixels[{0, 0}] = clRed;
  form->PipetteMouseMove(form->Image11);
  form->PipetteMouseUp(form->Image10);  // a late release gives back nothing twice
  EXPECT_EQ(form->ShapePoliceNoSemaine.BrushColor(), before);
  EXPECT_EQ(form->ShapeFondNoSemaine.BrushColor(), DefaultCalendarStyle().Elements[ekNoSemaine].BackColor);
  EXPECT_EQ(fx.Screen.Destroyed.size(), 1u);
}

TEST_F(Form1Handlers, TheReleaseLettingTheMouseGoIsNoLoss) {
  form->PipetteMouseDown(form->Image10);
  // OwnRelease leaves the sampling running, timer included, while WindowDeactivated ends it just
  // as CaptureTaken does in the test above.
  form->PipetteMouseLost(form->Image10, TMouseLoss::OwnRelease);
  EXPECT_TRUE(form->Timer1.Enabled());
  form->PipetteMouseLost(form->Image10, TMouseLoss::WindowDeactivated);
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_TRUE(form->Image10.Transparent());
}

TEST_F(Form1Handlers, AChosenFontIsAlwaysCyrillicAndCarriesTheDialogColour) {
  TFont western;
  western.Name = "Arial";
  western.Height = -24;
  western.Italic = true;
  western.Charset = 0;
  fx.FontDialog.Answers = {western, std::nullopt};
  // Red is set first so that the dialog font's colour can be seen to replace it.
  form->Panel2.SetCaptionColor(clRed);
  form->FontPanelMouseDown(form->Panel2);
  // The dialog opens on its own font, not on the panel's. Once Arial is confirmed the dialog keeps
  // it, Cyrillic charset included, and the second opening starts from there.
  EXPECT_EQ(fx.FontDialog.OpenedOn[0].Name, "MS Sans Serif");
  EXPECT_EQ(form->Panel2.Font().Name, "Arial");
  EXPECT_EQ(form->Panel2.Font().Charset, RUSSIAN_CHARSET_CODE);
  EXPECT_EQ(form->Panel2.Font().Color, clWindowText);
  EXPECT_EQ(form->ChoixFonteMois.Font().Charset, RUSSIAN_CHARSET_CODE);

  form->FontPanelMouseDown(form->Panel2);  // cancelled
  EXPECT_EQ(fx.FontDialog.OpenedOn[1].Name, "Arial");
  EXPECT_EQ(form->Panel2.Font().Height, -24);
  EXPECT_EQ(form->Panel3.Font(), DefaultCalendarStyle().DateFont);
}

TEST_F(Form1Handlers, ThePictureButtonLoadsTheChosenFile) {
  form->SpeedButton6Click();  // cancelled
  EXPECT_TRUE(fx.Pictures.Loaded.empty());
  fx.PictureDialog.Answer = "C:\\a.bmp";
  form->SpeedButton6Click();
  IPicture* first = form->Image1.Picture();
  ASSERT_NE(first, nullptr);
  // The fake loader refuses this extension, and the error leaves the handler. The old picture
  // stays in place, checked by its pointer, while the dialog already holds the refused name.
  fx.PictureDialog.Answer = "C:\\b.xyz";
  EXPECT_THROW(form->SpeedButton6Click(), TError);
  EXPECT_EQ(form->Image1.Picture(), first);
  EXPECT_EQ(form->OpenPictureDialog1.FileName(), "C:\\b.xyz");
}

TEST_F(Form1Handlers, TheStyleIsReadFromTheControlsAsTheyStand) {
  // Typed text is taken as it stands, so 5000 arrives whole. An emptied field does not have one
  // common meaning: the margin reads as 0, the row gap as -3.
  form->MMGauche.TypeText("5000");
  form->MMBas.TypeText("");
  form->SpinEdit2.TypeText("");
  form->EnCadreMois.SetItemIndex(fkDouble);
  form->semaine.SetItemIndex(1);
  form->ClickPositionButton(form->SpeedButton4);
  form->ShapeFondImage.SetBrushColor(clNavy);
  TCalendarStyle style = form->ReadStyle();
  EXPECT_EQ(style.MarginLeft, 5000);
  EXPECT_EQ(style.MarginBottom, 0);
  EXPECT_EQ(style.RowGap, -3);
  EXPECT_EQ(style.Elements[ekMois].Frame, fkDouble);
  // No frame is selected until a start applies a file or the no-file default, hence -1.
  EXPECT_EQ(style.Elements[ekJour].Frame, -1);
  EXPECT_EQ(style.WeeksPerLine, 2);
  EXPECT_EQ(style.CalendarPosition, pcRight);
  EXPECT_EQ(style.DesktopColor, clNavy);
  EXPECT_EQ(style.Picture, nullptr);
  // Everything else is the design state.
  TCalendarStyle design = DefaultCalendarStyle();
  EXPECT_EQ(style.Elements[ekWeekEnd], design.Elements[ekWeekEnd]);
  EXPECT_EQ(style.MonthFont, design.MonthFont);
  EXPECT_EQ(style.Orientation, design.Orientation);
  EXPECT_EQ(style.ShowYear, design.ShowYear);
  EXPECT_EQ(style.PictureArrangement, design.PictureArrangement);
}

TEST_F(Form1Handlers, TheAboutItemShowsTheAboutWindow) {
  form->N1Click();
  EXPECT_EQ(fx.About.Shown, 1);
}

// The dialog opens on the form's choice, events' look and agenda; OK keeps its answer,
// Cancel keeps the old ones.
TEST_F(Form1Handlers, TheCalendarsItemKeepsTheChoiceOnlyOnOk) {
  const TCalendarsSettings before{{true, {{TSourceRole::Work, "/home/u/work.ics"}}},
                                  {RGBColor(1, 2, 3), RGBColor(4, 5, 6), fkWide, RGBColor(7, 8, 9), 30},
                                  {true, 3}};
  // Differs from the first set in every value, so a part that was not copied back would show.
  const TCalendarsSettings after{{false, {{TSourceRole::Off, "https://example.org/off.ics"}}},
                                 {RGBColor(9, 8, 7), RGBColor(6, 5, 4), fkDouble, RGBColor(3, 2, 1), 70},
                                 {false, 8}};
  form->Calendars = before.Calendars;
  form->EventStyle = before.EventStyle;
  form->Agenda = before.Agenda;
  fx.Calendars.Answer = after;

  fx.Calendars.Confirms = false;
  form->N3Click();
  EXPECT_EQ((TCalendarsSettings{form->Calendars, form->EventStyle, form->Agenda}), before);

  fx.Calendars.Confirms = true;
  form->N3Click();
  EXPECT_EQ((TCalendarsSettings{form->Calendars, form->EventStyle, form->Agenda}), after);
  // Both openings must receive the old settings: the cancelled first one left nothing behind for
  // the second.
  EXPECT_EQ(fx.Calendars.OpenedOn, (std::vector<TCalendarsSettings>{before, before}));
}

// A click installs whatever the sources gave; only a source that failed with nothing kept
// from an earlier read is missing from the calendar, and the box names just that one.
TEST_F(Form1Handlers, AnInstallTellsOfTheSourcesItNeverRead) {
  form->Calendars = {false,
                     {{TSourceRole::Off, "/home/u/gone.ics"},
                      {TSourceRole::Work, "https://example.org/kept.ics"},
                      {TSourceRole::Off, "/home/u/good.ics"}}};
  // States pair with the sources by position, each holding the last read and the error. The first
  // has an error and no earlier read, so it is reported; the second also failed but has a read
  // from 2026-12-31 to fall back on; the third was read. One box results, not two.
  fx.InstallStates = {{"", "Файл не найден"}, {"2026-12-31", "Сервер не ответил за 15 с"}, {"2027-01-01", ""}};
  form->SpeedButton1Click();
  ASSERT_EQ(fx.Installs.size(), 1u);
  ASSERT_EQ(fx.Errors.Texts.size(), 1u);
  EXPECT_EQ(fx.Errors.Texts[0], "Календарь «/home/u/gone.ics» не прочитан: Файл не найден.");
  // The dialog shows each source's state from that install, and none for a source added since.
  EXPECT_EQ(form->SourceStateOf(form->Calendars.Sources[1]).Error, "Сервер не ответил за 15 с");
  // A source without a match gets an empty state, not that of a neighbour.
  EXPECT_EQ(form->SourceStateOf({TSourceRole::Off, "/home/u/new.ics"}).LastRead, "");

  fx.Errors.Texts.clear();
  // Now the first source is read and the second still fails with its kept copy, so no box appears.
  fx.InstallStates = {{"2027-01-01", ""}, {"2026-12-31", "Сервер не ответил за 15 с"}, {"2027-01-01", ""}};
  form->SpeedButton1Click();
  EXPECT_TRUE(fx.Errors.Texts.empty());
}

}  // namespace
}  // namespace zorvel
