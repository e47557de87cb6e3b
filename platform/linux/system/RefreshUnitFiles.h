#pragma once
#include <string>

#include "schedule/RefreshPlan.h"

namespace zorvel {

// The daily refresh's plan as the files that ask the system for it: a systemd user
// service and the timer that starts it when the day changes (and for a day missed while
// the computer was off, asleep or its clock changed), and an XDG autostart entry that
// starts it at log-on inside the desktop session.
struct TRefreshUnitFiles {
  std::string ServiceName;  // "zorvel-refresh-<escaped folder>.service"
  std::string TimerName;
  std::string AutostartName;  // "zorvel-refresh-<hash>.desktop"
  std::string Service;
  std::string Timer;
  std::string Autostart;
};

// The names alone, which hang on the folder only.
TRefreshUnitFiles RefreshUnitNamesFor(const std::string& folder);
// Throws TError when the folder's name cannot be written into a unit file (a line break
// or another control character, blanks at its end), or the program's path is one
// systemd refuses to start (a quote or a backslash in it).
TRefreshUnitFiles RefreshUnitFilesFor(const TRefreshPlan& plan);
// The files of the plan that starts `program` in `folder`.
TRefreshUnitFiles RefreshUnitFilesFor(const std::string& program, const std::string& folder);

// The program's path as the first word of a systemd command line ("$" is left as it is:
// the path is not expanded, an argument would be).
std::string SystemdExecPath(const std::string& path);
// One word of a desktop entry's Exec= value, string escapes included.
std::string DesktopExecWord(const std::string& word);

}  // namespace zorvel
