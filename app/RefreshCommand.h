#pragma once
#include <string>
#include <vector>

#include "desktop/DesktopServices.h"
#include "desktop/Picture.h"
#include "settings/Clock.h"
#include "settings/DateFormat.h"
#include "settings/FileAccess.h"
#include "ui/InstallRunner.h"
#include "ui/ScreenAccess.h"

namespace zorvel {

// What a refresh reaches outside itself; no window, dialog or error box among them.
struct TRefreshServices {
  IPictureLoader& Pictures;
  IScreenAccess& Screen;  // the screen's resolution, for the font sizes
  IDesktopServices& Desktop;
  IFileAccess& Files;
  IDateFormat& Dates;
  IClock& Clock;
  TInstallRunner Install;
};

struct TSourceFailure {
  std::string Location;  // system text
  std::string Error;     // UTF-8
};

struct TRefreshResult {
  int ExitStatus = 0;
  bool Installed = false;
  std::string Error;  // one line for standard error when the status is not 0 (system text)
  // The calendar sources that could not be read; the calendar was installed all the same.
  std::vector<TSourceFailure> SourceFailures;
};

// The refresh the system's scheduler starts (--refresh): the settings file of the current
// directory, read as a start reads it, and an install when the last one is from an earlier
// day, after which the file is written as a close writes it. Everything that fails, from
// a missing file to the install, ends it with status 1 and leaves the file as it was.
TRefreshResult RunRefreshCommand(const TRefreshServices& services);

}  // namespace zorvel
