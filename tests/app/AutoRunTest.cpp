/*
 * Drives the program's start through TProgramLifecycle on the fixture's fakes and checks what an
 * automatic install leaves behind. A test puts a settings file into the fixture, makes the form
 * and calls CreateMainForm; by its return the install has been decided. Tests that go on to
 * ShowMainForm see the window shown or the program ended. The fixture records installs, file
 * writes, host calls and error texts, and the checks compare those records.
 */
#include <gtest/gtest.h>

#include "app/Lifecycle.h"
#include "tests/FirstRunSettings.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

struct AutoRunCase {
  const char* what;
  std::string date;
  std::string autoRun;
  bool installFails;
  size_t installs;
  size_t writesAtStart;  // settings files written before the window is shown
  bool shown;
  std::vector<std::string> errors;
};

TEST(AutomaticRun, IsDecidedAtTheEndOfCreation) {
  const TDate today{2007, 12, 21};
  // The first auto-run value ticks the install, the second the closing after it. An install is due
  // when the stored date is not later than today: 21.12.2007 installs, 22.12.2007 does not.
  // 20/12/2007 can only be day first, as there is no month 20, so it is due.
  const AutoRunCase cases[] = {
      {"unticked", "21.12.2007", "0 1", false, 0, 0, true, {}},
      {"clock before the stored date", "22.12.2007", "1 1", false, 0, 0, true, {}},
      {"due today, window stays", "21.12.2007", "1 0", false, 1, 0, true, {}},
      {"due since last year, closes", "20.12.2006", "1 1", false, 1, 2, false, {}},
      // A date of no format counts as today's: nobody is there to answer a message box.
      {"empty date", "", "1 1", false, 1, 2, false, {}},
      {"impossible date", "31.02.2007", "1 0", false, 1, 0, true, {}},
      {"another locale's date, later", "2007-12-22", "1 1", false, 0, 0, true, {}},
      {"another locale's date, earlier", "20/12/2007", "1 1", false, 1, 2, false, {}},
      {"install fails", "21.12.2007", "1 1", true, 0, 0, true, {"Cannot create file \"x\". Access denied."}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case starts the records empty, so the counts below belong to one
    // start.
    TFormFixture fx;
    fx.Clock.Date = today;
    fx.InstallFails = c.installFails;
    fx.Files.Files[fx.SettingsPath] = SettingsFile(c.date, c.autoRun);
    TProgramLifecycle life(fx.Host, fx.Errors);
    auto form = fx.MakeForm(&life);
    life.CreateMainForm(*form);
    life.ShowMainForm(*form);

    EXPECT_EQ(fx.Installs.size(), c.installs) << c.what;
    // An install alone writes no file; the two writes come only with the closing ticked as well.
    EXPECT_EQ(fx.Files.Writes.size(), c.writesAtStart) << c.what;
    EXPECT_EQ(fx.Host.Shown, c.shown ? 1 : 0) << c.what;
    // A failed install leaves the window open even with the closing ticked.
    EXPECT_EQ(life.Terminated(), !c.shown) << c.what;
    EXPECT_EQ(fx.Errors.Texts, c.errors) << c.what;
    EXPECT_EQ(form->InstallDone, c.installs == 1) << c.what;
  }
}

// The saved picture's data is first read by the install at start, or checked after it:
// a damaged one is forgotten quietly either way, as an unreadable one is at load.
TEST(AutomaticRun, TheSavedPictureIsReadThroughOrForgottenByTheEndOfTheStart) {
  struct Case {
    const char* what;
    const char* picture;
    std::string autoRun;
    bool installFails;
    size_t installs;
    bool kept;
    std::vector<std::string> errors;
  };
  const std::string failed = "Cannot create file \"x\". Access denied.";
  // In the last case "1 +" gives 1 and then throws, since a plus without digits is no integer. The
  // picture's name stands earlier in the file and has been read by then, yet no install runs.
  const Case cases[] = {
      {"sound, installed with it", "C:\\лес.bmp", "1 0", false, 1, true, {}},
      {"damaged, installed without it", "C:\\damaged.bmp", "1 0", false, 1, false, {}},
      {"damaged, no install due", "C:\\damaged.bmp", "0 0", false, 0, false, {}},
      {"sound, the install fails for itself", "C:\\лес.bmp", "1 0", true, 0, true, {failed}},
      {"damaged, the install fails for itself too", "C:\\damaged.bmp", "1 0", true, 0, false, {failed}},
      {"damaged, the settings fail after it", "C:\\damaged.bmp", "1 +", false, 0, false, {"Invalid numeric input."}},
  };
  for (const auto& c : cases) {
    TFormFixture fx;
    fx.Clock.Date = {2007, 12, 21};
    fx.InstallFails = c.installFails;
    // The stored date is one day before the clock, so the install is due wherever the first value
    // is 1.
    fx.Files.Files[fx.SettingsPath] = SettingsFile("20.12.2007", c.autoRun, c.picture);
    TProgramLifecycle life(fx.Host, fx.Errors);
    auto form = fx.MakeForm(&life);
    life.CreateMainForm(*form);

    // Stops the test on a wrong count, because Installs[0] is read next.
    ASSERT_EQ(fx.Installs.size(), c.installs) << c.what;
    if (c.installs == 1) {
      EXPECT_EQ(fx.Installs[0].Picture != nullptr, c.kept) << c.what;
    }
    EXPECT_EQ(form->Image1.Picture() != nullptr, c.kept) << c.what;
    EXPECT_EQ(form->OpenPictureDialog1.FileName(), c.kept ? c.picture : "") << c.what;
    EXPECT_EQ(fx.Errors.Texts, c.errors) << c.what;
    // Whatever the start did, the picture left is one whose data reads.
    if (form->Image1.Picture() != nullptr) {
      EXPECT_NO_THROW(form->Image1.Picture()->Check()) << c.what;
    }
  }
}

TEST(AutomaticRun, BothOptionsWriteTwiceIdenticallyAndEndAtTheFirstShowing) {
  TFormFixture fx;
  fx.Files.Files[fx.SettingsPath] = SettingsFile("01.12.2007", "1 1");
  TProgramLifecycle life(fx.Host, fx.Errors);
  auto form = fx.MakeForm(&life);
  life.CreateMainForm(*form);
  // The install's close during creation writes the file and only hides the window.
  EXPECT_EQ(fx.Files.Writes.size(), 1u);
  // Hidden but not terminated: the end of the program waits for ShowMainForm.
  EXPECT_EQ(fx.Host.Hidden, 1);
  EXPECT_FALSE(life.Terminated());
  life.ShowMainForm(*form);
  ASSERT_EQ(fx.Files.Writes.size(), 2u);
  EXPECT_EQ(fx.Files.Writes[0], fx.Files.Writes[1]);
  // Only the stored date has moved, from 01.12.2007 to the day of the install; the rest comes back
  // byte for byte.
  EXPECT_EQ(fx.Files.Writes[1], SettingsFile("21.12.2007", "1 1"));
  EXPECT_EQ(fx.Host.Terminated, 1);
  EXPECT_EQ(fx.Host.Shown, 0);
}

TEST(AutomaticRun, TheInstallSeesTheSettingsOfTheFile) {
  TFormFixture fx;
  std::string file = SettingsFile("21.12.2007", "1 0");
  // The orientation is the file's first value and a single digit, so replacing one character
  // shifts nothing after it.
  file[0] = '0';  // horizontal
  fx.Files.Files[fx.SettingsPath] = file;
  TProgramLifecycle life(fx.Host, fx.Errors);
  auto form = fx.MakeForm(&life);
  life.CreateMainForm(*form);
  ASSERT_EQ(fx.Installs.size(), 1u);
  EXPECT_EQ(fx.Installs[0].Orientation, orHorizontal);
  EXPECT_EQ(fx.Installs[0].Elements[ekJour].Frame, fkNarrow);
  // The desktop colour is not in the file; the install has to get it from the system.
  EXPECT_EQ(fx.Installs[0].DesktopColor, fx.Desktop.Color);
}

}  // namespace
}  // namespace zorvel
