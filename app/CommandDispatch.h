#pragma once
#include <string>
#include <vector>

#include "app/ProgramPlatform.h"

namespace zorvel {

// The program's start, on every platform: the arguments after the program's name (UTF-8)
// choose the window, a refresh, help, the version or, where offered, the removal of every
// daily refresh; anything else is a usage error (status 2). Returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, IProgramPlatform& platform);

// A line for standard error: every one begins with the program's name as the user sees it.
std::string ErrorLine(const std::string& utf8Text);

}  // namespace zorvel
