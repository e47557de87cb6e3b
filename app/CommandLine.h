#pragma once
#include <string>
#include <vector>

namespace zorvel {

// How the program was asked to run. No argument is the window as it has always been.
enum class TRunMode { Window, Refresh, Help, Version, Usage };

struct TCommandLine {
  TRunMode Mode = TRunMode::Window;
  std::string Error;  // for Usage: what was wrong, one line (UTF-8)
};

// The arguments after the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts --help and --version print (UTF-8, each ending in a line break).
std::string HelpText();
std::string VersionText();

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

}  // namespace zorvel
