#pragma once

namespace zorvel {

// The whole program's run, from start to end. Each platform layer defines it, and only
// as this: it makes its factory of services (IProgramPlatform) and hands the command line
// to RunCommandLine.
int RunProgram(int argc, char** argv);

}  // namespace zorvel
