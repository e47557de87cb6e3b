#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// The starts that open no window: --refresh (as the Task Scheduler starts us),
// --unregister-all (as the uninstaller does), --help, --version and a wrong option.
// Returns the exit status, or nothing when the arguments ask for the window.
std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments);

// --help's text on Windows, with the uninstaller's option.
std::string Win32HelpText();

}  // namespace zorvel
