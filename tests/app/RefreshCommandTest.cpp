/*
 * Runs the daily refresh command and the menu item that registers it, against the fixture's fake
 * files, clock and scheduler. In the command tests, settings text goes into the fake file store,
 * RunRefreshCommand works from it and calls the install callback, and the test compares the
 * returned result, the recorded installs and the text written back. The menu tests drive the form
 * in a fixed order: FormCreate, then ReadDailyRefreshState, then clicks.
 */
#include <gtest/gtest.h>

#include "app/RefreshCommand.h"
#include "tests/FirstRunSettings.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

struct RefreshCase {
  const char* what;
  std::optional<std::string> file;  // nothing: no settings file
  bool installFails;
  int status;
  size_t installs;
  std::string errorPart;  // a part of the line for standard error, when it fails
};

// Today is 16.12.2026 in every row. The saved date is weighed as a whole date: 31.12.2025 is due
// although its day, 31, is above 16, and 17.12.2026 is not due because it is later. An empty date
// counts as due, while a missing or malformed file ends in status 1 with no install.
TEST(Refresh, InstallsOnlyWhenTheLastInstallIsFromAnEarlierDay) {
  const std::string installedToday = SettingsFile("16.12.2026", "0 0");
  const RefreshCase cases[] = {
      {"yesterday", SettingsFile("15.12.2026", "0 0"), false, 0, 1, ""},
      {"last year, automatic options ticked", SettingsFile("31.12.2025", "1 1"), false, 0, 1, ""},
      {"installed today", installedToday, false, 0, 0, ""},
      {"a date later than today", SettingsFile("17.12.2026", "1 1"), false, 0, 0, ""},
      {"no date to go by", SettingsFile("", "0 0"), false, 0, 1, ""},
      {"no settings file", std::nullopt, false, 1, 0, "SaveCalendar.zorv"},
      {"malformed", std::string("1 6 x\r\n"), false, 1, 0, "Invalid numeric input"},
      {"picture gone", SettingsFile("15.12.2026", "0 0", "C:\\лес.png"), false, 1, 0, "extension"},
      {"picture damaged", SettingsFile("15.12.2026", "0 0", "C:\\damaged.bmp"), false, 1, 0, "cannot be drawn"},
      {"install fails", SettingsFile("15.12.2026", "0 0"), true, 1, 0, "Access denied"},
  };
  for (const auto& c : cases) {
    TFormFixture fx;
    fx.Clock.Date = {2026, 12, 16};
    fx.InstallFails = c.installFails;
    if (c.file) fx.Files.Files[fx.SettingsPath] = *c.file;
    std::vector<TDate> installedOn;
    TRefreshServices services{
        fx.Pictures,
        fx.Screen,
        fx.Desktop,
        fx.Files,
        fx.Dates,
        fx.Clock,
        [&](const TCalendarStyle& style, int weekStart, const TDate& today, const TCalendarChoice&) {
          // Thrown before the install is recorded, so the failing row expects no entry in
          // installedOn.
          if (c.installFails) throw TError("Cannot create file \"x\". Access denied");
          // Drawing makes the callback really use the picture: one that fails only when drawn
          // stops here, ahead of the push_back that counts the install.
          if (style.Picture) {
            fakes::FakeBitmapDevice canvas(8, 6);
            style.Picture->Draw(canvas, {0, 0, 8, 6});
          }
          EXPECT_EQ(weekStart, 1) << c.what;
          installedOn.push_back(today);
          return TSourceStates{};
        }};

    const TRefreshResult result = RunRefreshCommand(services);

    EXPECT_EQ(result.ExitStatus, c.status) << c.what;
    EXPECT_EQ(result.Installed, c.installs == 1) << c.what;
    EXPECT_EQ(installedOn.size(), c.installs) << c.what;
    if (c.status == 0) {
      EXPECT_EQ(result.Error, "") << c.what;
    } else {
      EXPECT_NE(result.Error.find(c.errorPart), std::string::npos) << c.what << ": " << result.Error;
    }
    EXPECT_EQ(result.Error.find('\n'), std::string::npos) << c.what;
    EXPECT_TRUE(fx.Errors.Texts.empty()) << c.what;
    if (c.installs == 1) {
      // Written as a close writes it: today's date, everything else as it was read.
      ASSERT_EQ(fx.Files.Writes.size(), 1u) << c.what;
      std::string expected = *c.file;
      // Holds everything from the date line to the end of the text, not one line. The search
      // starts at "2 40 2 0" so that an earlier line beginning with 0 is not taken for the date
      // line.
      const std::string oldLine = expected.substr(expected.find("\r\n0 ", expected.find("2 40 2 0")));
      // The date line is replaced and the last line kept. Starting rfind at size - 3 steps over
      // the CR LF that ends the text, so it finds the break before the last line: a tail of "0
      // 15.12.2026" and "0 0" becomes "0 16.12.2026" and "0 0".
      expected.replace(expected.find(oldLine), oldLine.size(),
                       "\r\n0 16.12.2026\r\n" + oldLine.substr(oldLine.rfind("\r\n", oldLine.size() - 3) + 2));
      EXPECT_EQ(fx.Files.Writes[0], expected) << c.what;
    } else {
      EXPECT_TRUE(fx.Files.Writes.empty()) << c.what;
    }
  }
}

// The install has run once and the status is still 1: a run succeeds only if the new date could be
// saved as well.
TEST(Refresh, AFileThatCannotBeWrittenIsAFailure) {
  TFormFixture fx;
  fx.Clock.Date = {2026, 12, 16};
  fx.Files.Files[fx.SettingsPath] = SettingsFile("15.12.2026", "0 0");
  fx.Files.FailWith = kIoDiskFull;
  int installs = 0;
  TRefreshServices services{fx.Pictures,
                            fx.Screen,
                            fx.Desktop,
                            fx.Files,
                            fx.Dates,
                            fx.Clock,
                            [&](const TCalendarStyle&, int, const TDate&, const TCalendarChoice&) {
                              ++installs;
                              return TSourceStates{};
                            }};
  const TRefreshResult result = RunRefreshCommand(services);
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_EQ(result.Error, "Disk full");
  EXPECT_EQ(installs, 1);
}

// A source that could not be read is a line of its own; the refresh still installed,
// with the sources of the file, and ends well.
TEST(Refresh, EachFailedSourceIsReportedAndTheRefreshSucceeds) {
  TFormFixture fx;
  fx.Clock.Date = {2027, 1, 1};
  fx.Files.Files[fx.SettingsPath] = SettingsFile("31.12.2026", "0 0") +
                                    "Holidays=ru\r\nCalendar=off C:\\gone.ics\r\nCalendar=work C:\\w.ics\r\n"
                                    "Calendar=events https://e.test/e.ics\r\n";
  std::vector<TCalendarChoice> asked;
  TRefreshServices services{fx.Pictures,
                            fx.Screen,
                            fx.Desktop,
                            fx.Files,
                            fx.Dates,
                            fx.Clock,
                            [&](const TCalendarStyle&, int, const TDate&, const TCalendarChoice& calendars) {
                              asked.push_back(calendars);
                              // States answer the sources by position, and the second string is
                              // the error, empty for none. The first and third fail here, so two
                              // failures come back with their locations, the first of them for a
                              // source whose role is off.
                              return TSourceStates{{"", "Файл не найден"}, {"2027-01-01", ""}, {"", "Нет сети\nвовсе"}};
                            }};
  const TRefreshResult result = RunRefreshCommand(services);
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_TRUE(result.Installed);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].RussianHolidays);
  EXPECT_EQ(asked[0].Sources.size(), 3u);
  ASSERT_EQ(result.SourceFailures.size(), 2u);
  EXPECT_EQ(result.SourceFailures[0].Location, "C:\\gone.ics");
  EXPECT_EQ(result.SourceFailures[0].Error, "Файл не найден");
  EXPECT_EQ(result.SourceFailures[1].Location, "https://e.test/e.ics");
  // The line break inside the message has become a space, which keeps a failure to one line.
  EXPECT_EQ(result.SourceFailures[1].Error, "Нет сети вовсе");
  // The lines after the tenth are written back as they were.
  EXPECT_NE(fx.Files.Writes.at(0).find("\r\nHolidays=ru\r\nCalendar=off C:\\gone.ics\r\n"), std::string::npos);
}

// The menu item's tick is what the scheduler holds for this start directory.
TEST(DailyRefreshMenu, TicksFromTheSchedulerAndLeavesTheTickOnFailure) {
  TFormFixture fx;
  // The two directories hold opposite values, so reading the wrong entry would leave the item
  // unticked.
  fx.Schedule.Registered["C:\\Start"] = true;
  fx.Schedule.Registered["C:\\Other"] = false;
  auto form = fx.MakeForm();
  form->FormCreate();
  EXPECT_EQ(fx.Schedule.Asked, 0);  // not before the window is shown
  form->ReadDailyRefreshState();
  EXPECT_TRUE(form->N2.Checked());
  EXPECT_TRUE(form->N2.Enabled());

  form->N2Click();
  EXPECT_FALSE(form->N2.Checked());
  EXPECT_FALSE(fx.Schedule.Registered["C:\\Start"]);

  fx.Schedule.FailWith = "Access is denied";
  // The exception leaves N2Click with the tick unchanged; a tick set before the scheduler accepted
  // the change would show a registration that does not exist.
  EXPECT_THROW(form->N2Click(), TError);
  EXPECT_FALSE(form->N2.Checked());
  fx.Schedule.FailWith.clear();

  // A note is not a failure: the item is still ticked, and the note is shown with a full stop
  // added.
  fx.Schedule.Note = "Ежедневное обновление требует systemd";
  form->N2Click();
  EXPECT_TRUE(form->N2.Checked());
  EXPECT_EQ(fx.Errors.Texts, std::vector<std::string>{"Ежедневное обновление требует systemd."});
  EXPECT_TRUE(fx.Files.Writes.empty());  // the settings file knows nothing of it
}

// A reason in Why both disables the item and becomes its hint. Neither reading the state nor a
// click may then reach the scheduler, so Asked stays 0.
TEST(DailyRefreshMenu, IsGreyedWithTheReasonWhereNoSchedulerExists) {
  TFormFixture fx;
  fx.Schedule.Why = "Нужен планировщик заданий 2.0 (Windows Vista и новее)";
  auto form = fx.MakeForm();
  form->FormCreate();
  form->ReadDailyRefreshState();
  EXPECT_FALSE(form->N2.Enabled());
  EXPECT_EQ(form->N2.Hint(), fx.Schedule.Why);
  form->N2Click();
  EXPECT_FALSE(form->N2.Checked());
  EXPECT_EQ(fx.Schedule.Asked, 0);
}

}  // namespace
}  // namespace zorvel
