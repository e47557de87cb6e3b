/*
 * Starts the form on a chosen settings text, checks what the controls show, closes it and checks
 * what was written. The fake file service keeps files in a map, so FormCreate reads the entry that
 * Close later replaces. StartWith turns an exception from FormCreate into a recorded error box and
 * keeps the form alive, so a test can go on to inspect and close it after a failed start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/FirstRunSettings.h"
#include "tests/ui/FakeFormServices.h"
#include "ui/Form1Settings.h"

namespace zorvel {
namespace {

std::string LineOf(const std::string& text, int number) {
  size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

class Form1Settings : public ::testing::Test {
 protected:
  // Starts a form on the given settings file (none when empty) and closes it.
  void StartWith(const std::string& file) {
    // Without an entry the fake answers that the file does not exist, which is a first run. An
    // empty file therefore cannot be tested through here.
    if (!file.empty()) fx.Files.Files[fx.SettingsPath] = file;
    form = fx.MakeForm();
    try {
      form->FormCreate();
    } catch (const std::exception& error) {
      ShowErrorBox(fx.Errors, error);
    }
  }
  std::string CloseAndRead() {
    form->Close();
    // If the close wrote nothing and there was no file, the lookup creates an empty entry and
    // returns "".
    return fx.Files.Files[fx.SettingsPath];
  }

  TFormFixture fx;
  std::unique_ptr<TForm1> form;
};

TEST_F(Form1Settings, FirstRunWritesTheDefaultFileByteForByte) {
  StartWith("");
  EXPECT_EQ(form->ShapeFondImage.BrushColor(), fx.Desktop.Color);
  // With no stored date, a first run takes today's from the fake clock.
  EXPECT_EQ(form->LastInstallDate, "21.12.2007");
  EXPECT_EQ(CloseAndRead(), kFirstRunFile);
  EXPECT_TRUE(fx.Errors.Texts.empty());
}

TEST_F(Form1Settings, FirstRunFileReadsBackUnchanged) {
  StartWith(kFirstRunFile);
  fx.Clock.Date = {2008, 1, 5};  // a later day without an install keeps the stored date
  EXPECT_EQ(CloseAndRead(), kFirstRunFile);
}

TEST_F(Form1Settings, TenEmptyLinesApplyZerosAndEmptyTexts) {
  // A file of empty lines is not a missing file: absent numbers count as zero, so the frames
  // become fkNone here and not the fkNarrow of a first run. The empty face name does not blank the
  // panel's font.
  StartWith("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(fx.Errors.Texts.empty());
  EXPECT_EQ(form->Sens.ItemIndex(), orHorizontal);
  EXPECT_EQ(form->CalendarPosition, 0);
  EXPECT_EQ(form->PicturePosition, 0);
  EXPECT_TRUE(form->MMPos0.Down());
  EXPECT_FALSE(form->SpeedButton3.Down());
  EXPECT_EQ(form->Arrange_Image.ItemIndex(), paCentre);
  EXPECT_EQ(form->SpinEdit1.Value(), 0);
  EXPECT_EQ(form->MMHaut.Value(), 0);
  EXPECT_EQ(form->Panel2.Font().Name, "Times New Roman");
  EXPECT_EQ(form->Panel2.Font().Height, 0);
  EXPECT_FALSE(form->Panel2.Font().Bold);
  EXPECT_EQ(form->ShapeJourFonte.BrushColor(), clBlack);
  EXPECT_EQ(form->EnCadreMois.ItemIndex(), fkNone);
  EXPECT_EQ(form->Trans_Mois.Value(), 0);
  EXPECT_FALSE(form->AfficheSemaine.Checked());
  EXPECT_FALSE(form->afficheannee.Checked());
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_EQ(form->LastInstallDate, "");
}

// One line put into the default file, a check on the loaded form, and the text expected in that
// line after the close.
struct ValueCase {
  const char* what;
  int line;
  std::string content;
  std::function<bool(TForm1&)> applied;
  std::string writtenBack;  // the same line at the next close
};

TEST_F(Form1Settings, ValuesAreLimitedAsTheControlsLimitThem) {
  // Numbers stop at their limits: 150 becomes 100, 99 becomes 30 and -5 becomes 0. Radio index 5
  // becomes 1 and -4 becomes -1, but frame 7 selects nothing, -1. The flags differ on a value of
  // 2: it turns the week numbers and the automatic run off, yet the year on. Position 12 is kept
  // and written back while SpeedButton3 stays down.
  const ValueCase cases[] = {
      {"transparency 150", 8, "2 150 2 0 2 40 2 40 2 40 2 70", [](TForm1& f) { return f.Trans_Jour.Value() == 100; },
       "2 100 2 0 2 40 2 40 2 40 2 70"},
      {"left margin -5", 1, "1 6 0 0 1 1 0 0 2 0 0 1 -5 10 20 10", [](TForm1& f) { return f.MMGauche.Value() == 0; },
       "1 6 0 0 1 1 0 0 2 0 0 1 0 10 20 10"},
      {"gap 99", 1, "1 6 0 0 99 1 0 0 2 0 0 1 10 10 20 10", [](TForm1& f) { return f.SpinEdit1.Value() == 30; },
       "1 6 0 0 30 1 0 0 2 0 0 1 10 10 20 10"},
      {"frame 7", 8, "7 40 2 0 2 40 2 40 2 40 2 70", [](TForm1& f) { return f.EncadreJour.ItemIndex() == -1; },
       "-1 40 2 0 2 40 2 40 2 40 2 70"},
      {"radio index 5", 1, "5 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10", [](TForm1& f) { return f.Sens.ItemIndex() == 1; },
       "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"radio index -4", 1, "-4 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10", [](TForm1& f) { return f.Sens.ItemIndex() == -1; },
       "-1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"week numbers 2", 1, "1 6 0 0 1 1 0 0 2 0 2 1 10 10 20 10",
       [](TForm1& f) { return !f.AfficheSemaine.Checked(); }, "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"year 2", 1, "1 6 0 0 1 1 0 0 2 0 0 2 10 10 20 10", [](TForm1& f) { return f.afficheannee.Checked(); },
       "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"automatic run 2", 10, "2 1", [](TForm1& f) { return !f.CheckBox1.Checked() && f.CheckBox2.Checked(); }, "0 1"},
      {"calendar position 12", 1, "1 12 0 0 1 1 0 0 2 0 0 1 10 10 20 10",
       [](TForm1& f) { return f.CalendarPosition == 12 && f.SpeedButton3.Down(); },
       "1 12 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"picture position 3", 1, "1 6 3 0 1 1 0 0 2 0 0 1 10 10 20 10",
       [](TForm1& f) { return f.PicturePosition == 3 && f.SB2.Down() && !f.SB0.Down(); },
       "1 6 3 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"font style 7 and sizes", 6, "10 2 12 3 0 7",
       [](TForm1& f) {
         // The line holds a size and a style for Panel3, Panel1 and Panel2 in turn. Size 10 at 96
         // pixels per inch is 10 * 96 / 72 = 13.3, hence height -13. Style 2 is italic and 3 is
         // bold italic; 7 comes out as bold and is written back as 1.
         return f.Panel3.Font().Height == -13 && f.Panel3.Font().Italic && !f.Panel3.Font().Bold &&
                f.Panel1.Font().Bold && f.Panel1.Font().Italic && f.Panel2.Font().Bold && f.Panel2.Font().Height == 0;
       },
       "10 2 12 3 0 1"},
  };
  for (const auto& c : cases) {
    // A fixture of its own for each case, so neither a written file nor an error carries over to
    // the next.
    TFormFixture fixture;
    fixture.Files.Files[fixture.SettingsPath] = WithLine(c.line, c.content);
    auto f = fixture.MakeForm();
    f->FormCreate();
    EXPECT_TRUE(c.applied(*f)) << c.what;
    f->Close();
    EXPECT_EQ(LineOf(fixture.Files.Files[fixture.SettingsPath], c.line), c.writtenBack) << c.what;
    EXPECT_TRUE(fixture.Errors.Texts.empty()) << c.what;
  }
}

TEST(FontStyleCode, AStyleWithoutACodeKeepsThePreviousCode) {
  TFont font;
  // The 7 is the previous code. A plain font has a code of its own, so the 7 is ignored.
  EXPECT_EQ(FontStyleCode(font, 7), kStyleNone);
  font.Bold = font.Italic = true;
  EXPECT_EQ(FontStyleCode(font, 7), kStyleBoldItalic);
  // Underline and strike-out have no code, so whatever was passed in comes back: 7 here, 0 below,
  // though the font is also bold and italic.
  font.Underline = true;
  EXPECT_EQ(FontStyleCode(font, 7), 7);
  font.Underline = false;
  font.StrikeOut = true;
  EXPECT_EQ(FontStyleCode(font, 0), 0);
}

TEST_F(Form1Settings, TextsAreTrimmedAndFaceNamesCut) {
  std::string text = kFirstRunFile;
  text.replace(text.find("0 \r\n"), 2, "0 \t C:\\Картинки\\лес.bmp  ");
  text.replace(text.find("0 Times New Roman"), 17, "0    Arial  ");
  text.replace(text.find("0 Times New Roman\r\n13"), 17, "0 " + std::string(40, 'F'));
  text.replace(text.find("0 21.12.2007"), 12, "0   20.12.2007 \t");
  StartWith(text);

  EXPECT_EQ(fx.Pictures.Loaded, std::vector<std::string>{"C:\\Картинки\\лес.bmp"});
  EXPECT_NE(form->Image1.Picture(), nullptr);
  EXPECT_EQ(form->Panel3.Font().Name, "Arial");
  // Forty letters went in; 31 are kept.
  EXPECT_EQ(form->Panel2.Font().Name, std::string(31, 'F'));
  EXPECT_EQ(form->LastInstallDate, "20.12.2007");
  std::string written = CloseAndRead();
  EXPECT_EQ(LineOf(written, 2), "0 C:\\Картинки\\лес.bmp");
  EXPECT_EQ(LineOf(written, 3), "0 Arial");
  EXPECT_EQ(LineOf(written, 9), "0 20.12.2007");
}

TEST_F(Form1Settings, APictureThatCannotBeLoadedIsForgottenQuietly) {
  // The same refusal that leaves the picture button's handler as an error is swallowed at a start.
  // The name is cleared too, so the close writes an empty one and the next start does not try the
  // file again.
  StartWith(WithLine(2, "0 C:\\gone.xyz"));
  EXPECT_EQ(form->Image1.Picture(), nullptr);
  EXPECT_EQ(form->OpenPictureDialog1.FileName(), "");
  EXPECT_TRUE(fx.Errors.Texts.empty());
  EXPECT_EQ(LineOf(CloseAndRead(), 2), "0 ");
}

TEST_F(Form1Settings, FontsBecomeCyrillicAndTheDialogsOpenOnThem) {
  StartWith(kFirstRunFile);
  for (TPanel* panel : {&form->Panel3, &form->Panel1, &form->Panel2}) {
    EXPECT_EQ(panel->Font().Charset, RUSSIAN_CHARSET_CODE);
    // Each dialog must hold the loaded font, because it opens on its own font and not on the
    // panel's.
    EXPECT_EQ(form->FontDialogOf(*panel).Font(), panel->Font());
  }
}

TEST_F(Form1Settings, RadioGroupRulesRunWhenLoadingChangesTheSelection) {
  // The fourth value selects two weeks per line and the eighth the first weekday. Setting the
  // groups from the file must run the same rules as a click, or the code and the greyed box would
  // not match the selection.
  StartWith(WithLine(1, "1 6 0 1 1 1 0 1 2 0 0 1 10 10 20 10"));
  EXPECT_EQ(form->WeekStartCode, 7);
  EXPECT_FALSE(form->AfficheSemaine.Enabled());
}

TEST_F(Form1Settings, NoFileGivesNarrowFramesAndTheDesignButtons) {
  StartWith("");
  // Narrow frames come from the start without a file; before it the frame boxes have nothing
  // selected.
  for (int kind = 0; kind < FirstElementKindCount; ++kind)
    EXPECT_EQ(form->ElementRow(kind).Frame.ItemIndex(), fkNarrow);
  EXPECT_EQ(form->CalendarPosition, pcBottom);
  EXPECT_EQ(form->PicturePosition, pcCentre);
  EXPECT_EQ(form->ChoixFonteJour.Font().Name, "MS Sans Serif");
  EXPECT_FALSE(form->CheckBox1.Checked());
}

TEST_F(Form1Settings, AMalformedValueAppliesNothing) {
  // Only the sixteenth value is bad, yet the fifteen good ones before it must not be applied
  // either.
  fx.Files.Files[fx.SettingsPath] = WithLine(1, "0 3 5 1 7 7 2 1 0 1 1 0 1 1 1 1x");
  form = fx.MakeForm();
  // Called directly, since StartWith would catch the exception this test is about.
  EXPECT_THROW(form->FormCreate(), TIoError);
  EXPECT_EQ(form->Sens.ItemIndex(), orVertical);
  EXPECT_EQ(form->EncadreJour.ItemIndex(), -1);  // design state, not the no-file default
  EXPECT_EQ(form->Panel1.Font(), DefaultCalendarStyle().DayNameFont);
  // The held values agree with what the controls show.
  EXPECT_EQ(form->CalendarPosition, pcBottom);
  EXPECT_EQ(form->PicturePosition, pcCentre);
  EXPECT_EQ(form->WeekStartCode, 1);
  EXPECT_EQ(form->LastInstallDate, "");
  // The desktop colour comes from the desktop service, not the file, so it is there in spite of
  // the failure.
  EXPECT_EQ(form->ShapeFondImage.BrushColor(), fx.Desktop.Color);
}

// Refused or unreadable, the file is reported and nothing of it applies; the close then
// writes the controls' state in its place.
TEST_F(Form1Settings, AFileThatOpensButCannotBeReadFailsAsAMalformedOne) {
  fx.Files.ReadFailsWith = kIoReadFault;
  // The file asks for an automatic run, so an empty install list shows that nothing in it took
  // effect.
  StartWith(WithLine(10, "1 1"));
  EXPECT_EQ(fx.Errors.Texts, std::vector<std::string>{"I/O error 30."});
  EXPECT_EQ(form->LastInstallDate, "");
  EXPECT_EQ(form->CalendarPosition, pcBottom);
  EXPECT_EQ(form->WeekStartCode, 1);
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_TRUE(fx.Installs.empty());
  EXPECT_EQ(LineOf(CloseAndRead(), 9), "0 ");
}

TEST_F(Form1Settings, AMalformedLastLineKeepsTheDateReadBeforeIt) {
  StartWith(WithLine(10, "1 +"));
  EXPECT_EQ(fx.Errors.Texts, std::vector<std::string>{"Invalid numeric input."});
  EXPECT_EQ(form->LastInstallDate, "21.12.2007");
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_TRUE(fx.Installs.empty());
}

// A start that installs by itself has no one to answer a box: the source it could not
// read is left to the calendars dialog, and the program still ends.
TEST_F(Form1Settings, AnAutomaticStartTellsNoBoxOfASourceItNeverRead) {
  // One day past the stored 21.12.2007, so the automatic start has an install to do.
  fx.Clock.Date = {2007, 12, 22};
  fx.InstallStates = {{"", "Файл не найден"}};
  StartWith(WithLine(10, "1 1") + "Calendar=off /home/u/gone.ics\r\n");
  ASSERT_EQ(fx.Installs.size(), 1u);
  EXPECT_TRUE(fx.Errors.Texts.empty());
  EXPECT_EQ(form->SourceStateOf(form->Calendars.Sources[0]).Error, "Файл не найден");
  // Exactly one of the two may happen, and once: the form either hides or ends the program.
  EXPECT_EQ(fx.Host.Hidden + fx.Host.Terminated, 1);
}

TEST_F(Form1Settings, AFailedWriteIsReportedKeepsTheOldFileAndStillCloses) {
  const std::string old = WithLine(10, "0 1");
  StartWith(old);
  form->IsMainForm = true;
  // Makes the next text differ from the old file, so a write that got through would be noticed.
  form->afficheannee.SetChecked(false);
  // 101 and 5 have texts of their own; 32 falls back to the numbered message. As the main form,
  // each close still ends the program, which makes three.
  for (int code : {101, 5, 32}) {
    fx.Files.FailWith = code;
    form->Close();
  }
  EXPECT_EQ(fx.Errors.Texts, (std::vector<std::string>{"Disk full.", "File access denied.", "I/O error 32."}));
  EXPECT_EQ(fx.Errors.Caption, "Зорвель");
  EXPECT_EQ(fx.Files.Files[fx.SettingsPath], old);
  EXPECT_EQ(fx.Host.Terminated, 3);
}

TEST_F(Form1Settings, TheStartDirectoryIsCapturedOnce) {
  StartWith("");
  // Moved after the start: the close must still write to the path fixed at the start, and the
  // single entry proves that nothing landed in the new directory.
  fx.Files.Directory = "D:\\Elsewhere";
  form->Close();
  EXPECT_EQ(fx.Files.Files.count(fx.SettingsPath), 1u);
  EXPECT_EQ(fx.Files.Files.size(), 1u);
}

}  // namespace
}  // namespace zorvel
