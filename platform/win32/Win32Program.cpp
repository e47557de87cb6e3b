#include "app/CommandDispatch.h"
#include "app/Program.h"
#include "platform/win32/Win32ProgramPlatform.h"
#include "platform/win32/system/Win32CommandLine.h"
#include "platform/win32/system/Win32Libical.h"

namespace zorvel {

// argv is in the ANSI code page; the command line itself has every character.
int RunProgram(int, char**) {
  UseShippedTimeZones();
  Win32ProgramPlatform platform;
  return RunCommandLine(ProgramArguments(), platform);
}

}  // namespace zorvel
