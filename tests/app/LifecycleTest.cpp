/*
 * Takes the program from creation to its end over fake services. A test calls CreateMainForm, then
 * ShowMainForm, and sends user actions through RunHandler, which reports an error thrown by the
 * handler instead of letting it out. The outcome is read from the host's counters, the files and
 * the error texts.
 */
#include <gtest/gtest.h>

#include "app/Lifecycle.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  // The order matters: `life` is built from `fx`, and `form` from both. Destruction runs
  // backwards, so the form goes first.
  TFormFixture fx;
  TProgramLifecycle life{fx.Host, fx.Errors};
  std::unique_ptr<TForm1> form = fx.MakeForm(&life);
};

TEST_F(Lifecycle, AStartWithoutSettingsShowsTheWindowAndAnExitWritesThemAndEnds) {
  life.CreateMainForm(*form);
  life.ShowMainForm(*form);
  EXPECT_EQ(fx.Host.Shown, 1);
  EXPECT_TRUE(fx.Files.Writes.empty());
  life.RunHandler([&] { form->BitBtn1Click(); });
  EXPECT_EQ(fx.Files.Writes.size(), 1u);
  EXPECT_EQ(fx.Host.Terminated, 1);
  EXPECT_EQ(fx.Host.Hidden, 0);
  EXPECT_TRUE(life.Terminated());
}

TEST_F(Lifecycle, AnErrorInCreationIsReportedAndTheWindowStillOpens) {
  fx.Files.Files[fx.SettingsPath] = "1 six\r\n";
  life.CreateMainForm(*form);
  life.ShowMainForm(*form);
  EXPECT_EQ(fx.Errors.Texts, std::vector<std::string>{"Invalid numeric input."});
  EXPECT_EQ(fx.Errors.Caption, "Зорвель");
  EXPECT_EQ(fx.Host.Shown, 1);
  EXPECT_TRUE(form->IsMainForm);
}

TEST_F(Lifecycle, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  life.CreateMainForm(*form);
  life.ShowMainForm(*form);
  fx.PictureDialog.Answer = "C:\\photo.tif";
  life.RunHandler([&] { form->SpeedButton6Click(); });
  EXPECT_EQ(fx.Errors.Texts, std::vector<std::string>{"Unknown picture file extension."});
  EXPECT_FALSE(life.Terminated());
}

TEST_F(Lifecycle, AManualInstallWithCloseAfterInstallEndsTheProgramWithTodaysDate) {
  life.CreateMainForm(*form);
  life.ShowMainForm(*form);
  form->CheckBox2.SetChecked(true);
  // Moved after the start, so the date in the file shows that the install reads the clock anew.
  fx.Clock.Date = {2007, 12, 24};
  life.RunHandler([&] { form->SpeedButton1Click(); });
  EXPECT_EQ(fx.Installs.size(), 1u);
  EXPECT_TRUE(life.Terminated());
  EXPECT_NE(fx.Files.Files[fx.SettingsPath].find("\r\n0 24.12.2007\r\n0 1\r\n"), std::string::npos);
}

TEST_F(Lifecycle, TickingCloseAfterAnInstallArmsTheNextBoundsChange) {
  life.CreateMainForm(*form);
  life.ShowMainForm(*form);
  life.RunHandler([&] { form->SpeedButton1Click(); });
  life.RunHandler([&] { form->FormCanResize(); });
  EXPECT_FALSE(life.Terminated());
  // The install is already done; the tick alone makes the next FormCanResize end the program.
  form->CheckBox2.SetChecked(true);
  life.RunHandler([&] { form->FormCanResize(); });
  EXPECT_TRUE(life.Terminated());
}

}  // namespace
}  // namespace zorvel
