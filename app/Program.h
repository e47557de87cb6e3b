#pragma once

namespace zorvel {

// The whole program's run, from start to the end of the message loop. Each platform
// layer defines it: it builds the platform's services and drives the main window.
int RunProgram(int argc, char** argv);

}  // namespace zorvel
