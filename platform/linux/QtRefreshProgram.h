#pragma once

namespace zorvel {

// The refresh the system's scheduler starts (--refresh): no widget, no window, the
// outcome in the exit status and one line on standard error.
int RunRefreshProgram(int argc, char** argv);

}  // namespace zorvel
