/*
 * Copies the arguments after the program's name into strings and runs them as a command line on
 * the Qt platform.
 */
#include <string>
#include <vector>

#include "app/CommandDispatch.h"
#include "app/Program.h"
#include "platform/linux/QtProgramPlatform.h"

namespace zorvel {

int RunProgram(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  QtProgramPlatform platform(argc, argv);
  return RunCommandLine(arguments, platform);
}

}  // namespace zorvel
