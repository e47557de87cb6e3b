#pragma once
#include <string>
#include <vector>

namespace zorvel {

// How the program was asked to run. No argument is the window as it has always been.
enum class TRunMode { Window, Refresh, Help, Version, UnregisterAll, Usage };

struct TCommandLine {
  TRunMode Mode = TRunMode::Window;
  std::string Error;  // for Usage: what was wrong, one line (UTF-8)
};

// The arguments after the program's name. --unregister-all is an option only where the
// platform offers it (an uninstaller calls it); elsewhere it is unknown.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool withUnregisterAll);

// The texts --help and --version print (UTF-8, each ending in a line break).
std::string HelpText(bool withUnregisterAll);
std::string VersionText();

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

}  // namespace zorvel
