#pragma once
#include <string>
#include <vector>

namespace zorvel {

// The command line's two ends: the arguments in, the text out.

// The arguments after the program's name, as the command line holds them (UTF-8).
std::vector<std::string> ProgramArguments();

// Text for standard output or standard error (UTF-8). A program of the window subsystem
// has neither unless they were redirected; otherwise the text goes to the console of
// whoever started it, when there is one, and nowhere when there is none.
void WriteStandardOutput(const std::string& text);
void WriteStandardError(const std::string& text);

}  // namespace zorvel
