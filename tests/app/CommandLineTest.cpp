/*
 * Runs the program's command line against a fake platform and checks, for each way of starting,
 * the exit status, the services asked for and the text sent to each stream. RunCommandLine gets
 * the arguments and a TFakePlatform, which notes in Made the services it hands out and passes
 * itself to the refresh and removal objects, so that their effects end up as counts on the
 * platform. Each table case starts from a new platform, sets it up, runs the command line and then
 * reads those records.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/CommandDispatch.h"
#include "app/CommandLine.h"
#include "base/Error.h"
#include "tests/FirstRunSettings.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

// Marks every system text it converts, so that a line whose text skipped the conversion,
// or was converted twice, shows.
struct TFakeConsole : IConsole {
  std::string Out;
  std::string Err;
  // Makes WriteOutput report failure, which has to end in status 1. The text is appended all the
  // same, so Out must be checked before a second run on the same platform.
  bool OutputFails = false;
  bool WriteOutput(const std::string& text) override {
    Out += text;
    return !OutputFails;
  }
  void WriteError(const std::string& text) override { Err += text; }
  std::string Utf8Of(const std::string& systemText) override { return "<" + systemText + ">"; }
};

// Each start's services as a platform would make them, recording which were asked for.
struct TFakePlatform : IProgramPlatform {
  TFakeConsole Terminal;
  std::vector<std::string> Made;
  bool Offers = true;
  int WindowStatus = 0;
  std::optional<std::string> WindowThrows;
  std::optional<std::string> RefreshThrows;
  std::string Unavailable;
  std::optional<std::string> UnregisterThrows;
  int Unregistered = 0;
  TFormFixture Fx;
  std::vector<TDate> Installs;

  // Writes its effects back through P, so they can still be read once the run object is gone. The
  // platform must outlive it.
  struct TRun : IRefreshRun {
    TFakePlatform& P;
    explicit TRun(TFakePlatform& platform) : P(platform) {}
    TRefreshServices Services() override {
      return {P.Fx.Pictures,
              P.Fx.Screen,
              P.Fx.Desktop,
              P.Fx.Files,
              P.Fx.Dates,
              P.Fx.Clock,
              [this](const TCalendarStyle&, int, const TDate& today, const TCalendarChoice&) {
                // Takes the place of the drawing and keeps only the date, so the number of entries
                // is the number of installs.
                P.Installs.push_back(today);
                return TSourceStates{};
              }};
    }
  };
  struct TAll : IAllDailyRefreshes {
    TFakePlatform& P;
    explicit TAll(TFakePlatform& platform) : P(platform) {}
    // A text here means there is no scheduler to ask: the start then ends with status 0 and
    // UnregisterAll is not called. Empty means the removal goes ahead.
    std::string Unavailable() override { return P.Unavailable; }
    void UnregisterAll() override {
      // Throws before counting, so a failed removal leaves Unregistered at 0.
      if (P.UnregisterThrows) throw TError(*P.UnregisterThrows);
      ++P.Unregistered;
    }
  };

  IConsole& Console() override { return Terminal; }
  int RunWindow() override {
    // Noted before the throw, so a window that cannot open still shows in Made. RefreshRun keeps
    // the same order.
    Made.push_back("window");
    if (WindowThrows) throw TError(*WindowThrows);
    return WindowStatus;
  }
  std::unique_ptr<IRefreshRun> RefreshRun() override {
    Made.push_back("refresh");
    if (RefreshThrows) throw TError(*RefreshThrows);
    return std::make_unique<TRun>(*this);
  }
  // Left out of Made, since asking whether the option exists makes no service.
  bool OffersUnregisterAll() const override { return Offers; }
  std::unique_ptr<IAllDailyRefreshes> AllDailyRefreshes() override {
    Made.push_back("unregister-all");
    return std::make_unique<TAll>(*this);
  }
};

// Follows the complaint in the cases that end with status 2. It starts with the line break that
// ends the complaint's own line.
constexpr char kHelpHint[] = "\nСправка: zorvel --help\n";

// Too many arguments are refused before the first one is looked up: "--frobnicate x" complains of
// x, not of the unknown option. Where removal is not offered, its option is answered like a
// misspelt one.
TEST(CommandLine, EachStartTakesItsRouteWithItsStatusAndItsLines) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::function<void(TFakePlatform&)> setUp;
    int status;
    std::vector<std::string> made;
    int done;  // the refresh's installs, or the removals of every daily refresh
    std::string err;
  };
  const auto none = [](TFakePlatform&) {};
  // Status 0 is a start that did its work or had none to do, 1 a service that failed, and 2
  // arguments refused before a service was made, hence the empty lists there. Angle brackets
  // surround the texts of thrown errors only; the program's own words and the arguments it repeats
  // have none.
  const Case cases[] = {
      {"no argument", {}, none, 0, {"window"}, 0, ""},
      {"the window's own failure", {}, [](TFakePlatform& p) { p.WindowStatus = 1; }, 1, {"window"}, 0, ""},
      {"no window at all",
       {},
       [](TFakePlatform& p) { p.WindowThrows = "нет дисплея."; },
       1,
       {"window"},
       0,
       "Зорвель: <нет дисплея.>\n"},
      {"refresh due", {"--refresh"}, none, 0, {"refresh"}, 1, ""},
      {"refresh fails",
       {"--refresh"},
       [](TFakePlatform& p) { p.Fx.Files.FailWith = kIoDiskFull; },
       1,
       {"refresh"},
       1,  // the file is written after the install
       "Зорвель: <Disk full>\n"},
      {"refresh without its services",
       {"--refresh"},
       [](TFakePlatform& p) { p.RefreshThrows = "сеанс закрыт"; },
       1,
       {"refresh"},
       0,
       "Зорвель: <сеанс закрыт>\n"},
      {"unregister all", {"--unregister-all"}, none, 0, {"unregister-all"}, 1, ""},
      {"unregister all without a scheduler",
       {"--unregister-all"},
       [](TFakePlatform& p) {
         p.Unavailable = "Нужен планировщик заданий 2.0";
         // Would give status 1 and an error line if the removal were tried in spite of
         // Unavailable.
         p.UnregisterThrows = "never asked";
       },
       0,
       {"unregister-all"},
       0,
       ""},
      {"unregister all fails",
       {"--unregister-all"},
       [](TFakePlatform& p) { p.UnregisterThrows = "Access is denied"; },
       1,
       {"unregister-all"},
       0,
       "Зорвель: <Access is denied>\n"},
      {"unregister all where none is offered",
       {"--unregister-all"},
       [](TFakePlatform& p) { p.Offers = false; },
       2,
       {},
       0,
       std::string("Зорвель: неизвестный параметр: --unregister-all") + kHelpHint},
      {"unknown option",
       {"--refrsh"},
       none,
       2,
       {},
       0,
       std::string("Зорвель: неизвестный параметр: --refrsh") + kHelpHint},
      {"options are exact",
       {"--REFRESH"},
       none,
       2,
       {},
       0,
       std::string("Зорвель: неизвестный параметр: --REFRESH") + kHelpHint},
      {"a lone dash", {"-"}, none, 2, {}, 0, std::string("Зорвель: неизвестный параметр: -") + kHelpHint},
      {"an option twice",
       {"--refresh", "--refresh"},
       none,
       2,
       {},
       0,
       std::string("Зорвель: лишний аргумент: --refresh") + kHelpHint},
      {"an extra argument",
       {"--unregister-all", "now"},
       none,
       2,
       {},
       0,
       std::string("Зорвель: лишний аргумент: now") + kHelpHint},
      {"a wrong first and an extra argument",
       {"--frobnicate", "x"},
       none,
       2,
       {},
       0,
       std::string("Зорвель: лишний аргумент: x") + kHelpHint},
  };
  for (const auto& c : cases) {
    TFakePlatform platform;
    // One day after the date put in the settings file, which makes the refresh due.
    platform.Fx.Clock.Date = {2026, 12, 16};
    platform.Fx.Files.Files[platform.Fx.SettingsPath] = SettingsFile("15.12.2026", "0 0");
    // Runs after the defaults, so a case can override any of them.
    c.setUp(platform);

    EXPECT_EQ(RunCommandLine(c.arguments, platform), c.status) << c.what;
    EXPECT_EQ(platform.Made, c.made) << c.what;
    EXPECT_EQ(platform.Terminal.Err, c.err) << c.what;
    EXPECT_EQ(platform.Terminal.Out, "") << c.what;
    // A start takes one route, so one of the two counts is 0 and the sum is the other. Made,
    // checked above, tells which route it was.
    EXPECT_EQ(static_cast<int>(platform.Installs.size()) + platform.Unregistered, c.done) << c.what;
  }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  struct Case {
    std::vector<std::string> arguments;
    bool offers;
    std::string out;
  };
  // The version line is joined from adjacent literals, so ZORVEL_PROJECT_VERSION must itself be a
  // string literal.
  const Case cases[] = {
      {{"--help"}, true, HelpText(true)},
      {{"-h"}, false, HelpText(false)},
      {{"--version"}, true, "Зорвель " ZORVEL_PROJECT_VERSION "\n"},
  };
  for (const auto& c : cases) {
    TFakePlatform platform;
    platform.Offers = c.offers;
    EXPECT_EQ(RunCommandLine(c.arguments, platform), 0) << c.arguments[0];
    EXPECT_EQ(platform.Terminal.Out, c.out) << c.arguments[0];
    EXPECT_EQ(platform.Terminal.Err, "") << c.arguments[0];
    EXPECT_TRUE(platform.Made.empty()) << c.arguments[0];

    // The same start again, now with a failing stream: a help text nobody received must not count
    // as success.
    platform.Terminal.OutputFails = true;
    EXPECT_EQ(RunCommandLine(c.arguments, platform), 1) << c.arguments[0] << " with standard output closed";
  }
}

TEST(CommandLine, HelpNamesTheOptionsThePlatformOffers) {
  for (const char* option : {"--refresh", "--help", "--version"}) {
    EXPECT_NE(HelpText(false).find(option), std::string::npos) << option;
  }
  EXPECT_EQ(HelpText(false).find("--unregister-all"), std::string::npos);
  const std::string withIt = HelpText(true);
  // The platform's extra option may only be added after the common text, which stays the same to
  // the last character.
  EXPECT_EQ(withIt.substr(0, HelpText(false).size()), HelpText(false));
  // The line break, the indent and the space after the name show that the option has a line of its
  // own in the list, not just a mention in a sentence.
  EXPECT_NE(withIt.find("\n  --unregister-all "), std::string::npos);
}

}  // namespace
}  // namespace zorvel
