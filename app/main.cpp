#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

// The answers that need neither a display nor the settings file come before the platform
// starts, so `zorvel --version` works on a machine without a desktop, and an option the
// program does not know never opens the window.
int main(int argc, char** argv) {
  using namespace zorvel;
  const TCommandLine line =
      ParseCommandLine(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{});
  switch (line.Mode) {
    case TRunMode::Help:
      std::fputs(HelpText().c_str(), stdout);
      return kExitOk;
    case TRunMode::Version:
      std::fputs(VersionText().c_str(), stdout);
      return kExitOk;
    case TRunMode::Usage:
      std::fprintf(stderr, "zorvel: %s\n%s", line.Error.c_str(), HelpText().c_str());
      return kExitUsage;
    default:
      return RunProgram(argc, argv);
  }
}
