/*
 * Turns the command line into one action and the process's exit status. RunCommandLine parses the
 * arguments once and a switch passes the platform to the helper for the chosen mode. The window,
 * refresh and removal runs each catch std::exception themselves, so a failure there ends as a line
 * on standard error and a failure status, not as an escaping exception.
 */
#include "app/CommandDispatch.h"

#include <exception>

#include "app/CommandLine.h"
#include "ui/ApplicationTitle.h"

namespace zorvel {
namespace {

// Takes system text and converts it, because ErrorLine expects UTF-8; text that is already UTF-8
// goes to ErrorLine directly.
int Fail(IConsole& console, const std::string& systemText, int status = kExitFailure) {
  console.WriteError(ErrorLine(console.Utf8Of(systemText)));
  return status;
}

int Print(IConsole& console, const std::string& text) { return console.WriteOutput(text) ? kExitOk : kExitFailure; }

int RunWindow(IProgramPlatform& platform) {
  try {
    return platform.RunWindow();
  } catch (const std::exception& error) {
    return Fail(platform.Console(), error.what());
  }
}

int RunRefresh(IProgramPlatform& platform) {
  try {
    // Held in a local until the function returns: the services it hands out live only as long as
    // it does.
    const std::unique_ptr<IRefreshRun> run = platform.RefreshRun();
    const TRefreshResult result = RunRefreshCommand(run->Services());
    IConsole& console = platform.Console();
    // Reported before the status is looked at, so sources that failed are named even when the
    // refresh succeeds. Only Location is converted; Error is already UTF-8.
    for (const TSourceFailure& failure : result.SourceFailures)
      console.WriteError(ErrorLine("календарь " + console.Utf8Of(failure.Location) + ": " + failure.Error));
    return result.ExitStatus == kExitOk ? kExitOk : Fail(platform.Console(), result.Error, result.ExitStatus);
  } catch (const std::exception& error) {
    return Fail(platform.Console(), error.what());
  }
}

int RunUnregisterAll(IProgramPlatform& platform) {
  try {
    const std::unique_ptr<IAllDailyRefreshes> refreshes = platform.AllDailyRefreshes();
    // Where no scheduler exists, nothing can have been registered.
    if (refreshes->Unavailable().empty()) refreshes->UnregisterAll();
    return kExitOk;
  } catch (const std::exception& error) {
    return Fail(platform.Console(), error.what());
  }
}

}  // namespace

std::string ErrorLine(const std::string& utf8Text) { return std::string(kApplicationTitle) + ": " + utf8Text + "\n"; }

int RunCommandLine(const std::vector<std::string>& arguments, IProgramPlatform& platform) {
  // The parser and the help text get the same answer, so --help lists --unregister-all exactly
  // where it is accepted.
  const bool withUnregisterAll = platform.OffersUnregisterAll();
  const TCommandLine line = ParseCommandLine(arguments, withUnregisterAll);
  switch (line.Mode) {
    case TRunMode::Window:
      return RunWindow(platform);
    case TRunMode::Refresh:
      return RunRefresh(platform);
    case TRunMode::Help:
      return Print(platform.Console(), HelpText(withUnregisterAll));
    case TRunMode::Version:
      return Print(platform.Console(), VersionText());
    case TRunMode::UnregisterAll:
      return RunUnregisterAll(platform);
    case TRunMode::Usage:
      break;
  }
  platform.Console().WriteError(ErrorLine(line.Error) + "Справка: zorvel --help\n");
  return kExitUsage;
}

}  // namespace zorvel
