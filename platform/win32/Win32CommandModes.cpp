#include "platform/win32/Win32CommandModes.h"

#include <exception>

#include "app/CommandLine.h"
#include "app/InstallBinding.h"
#include "app/RefreshCommand.h"
#include "platform/win32/desktop/Win32DesktopListView.h"
#include "platform/win32/desktop/Win32DesktopServices.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#include "platform/win32/system/Win32Clock.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32CommandLine.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32DateFormat.h"
#include "platform/win32/system/Win32FileAccess.h"
#include "platform/win32/system/Win32LocaleNames.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32Dpi.h"
#include "platform/win32/view/Win32ScreenAccess.h"

namespace zorvel {
namespace {

// Known to this layer alone: it is matched before the shared parser runs, and Win32HelpText adds
// its line to the shared help.
constexpr char kUnregisterAll[] = "--unregister-all";

// Errors are system text; the line on standard error is UTF-8.
int Failed(const std::string& systemText) {
  WriteStandardError("zorvel: " + SystemToUtf8(systemText) + "\n");
  return kExitFailure;
}

// Nobody watches a refresh: the system's own boxes (a drive with no disk) stay shut too.
int RunRefresh() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // A refresh at log-on may come before the shell: then there is no icon view to tell.
  const HWND desktopListView = FindDesktopListView();
  // Comes before the graphics and screen services are made. To a process that is not DPI-aware
  // Windows reports scaled sizes, such as 1280 for a screen 1920 pixels wide at 150 %.
  DeclareDpiAwareness();
  // Stands outside the try block so that it is destroyed after the services in it, also when one
  // of them throws: COM objects have to be released before their apartment closes.
  TComApartment com;
  try {
    Win32GraphicsPlatform graphics;
    Win32DesktopServices desktop(desktopListView);
    Win32LocaleNames names;
    Win32PictureLoader pictures;
    TInstallContext installContext{graphics, desktop, names};
    Win32ScreenAccess screen;
    Win32FileAccess files;
    Win32DateFormat dates;
    Win32Clock clock;
    const TRefreshResult result = RunRefreshCommand(
        TRefreshServices{pictures, screen, desktop, files, dates, clock, BindInstallCommand(installContext)});
    // A refresh can fail by its result or by an exception; both ways end in Failed, so the caller
    // sees one status and one form of message.
    return result.ExitStatus == kExitOk ? kExitOk : Failed(result.Error);
  } catch (const std::exception& error) {
    return Failed(error.what());
  }
}

int RunUnregisterAll() {
  TComApartment com;
  try {
    Win32DailySchedule schedule;
    if (!schedule.Unavailable().empty()) return kExitOk;  // nothing can have been registered
    schedule.UnregisterAll();
    return kExitOk;
  } catch (const std::exception& error) {
    return Failed(error.what());
  }
}

}  // namespace

std::string Win32HelpText() {
  return HelpText() +
         "  --unregister-all удалить ежедневное обновление этого пользователя для всех\n"
         "                  папок (так программу вызывает её удаление)\n";
}

std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments) {
  // Taken only as the sole argument. With another beside it, the whole list goes to
  // ParseCommandLine unchanged.
  if (arguments.size() == 1 && arguments[0] == kUnregisterAll) return RunUnregisterAll();
  const TCommandLine line = ParseCommandLine(arguments);
  switch (line.Mode) {
    case TRunMode::Window:
      return std::nullopt;
    case TRunMode::Refresh:
      return RunRefresh();
    case TRunMode::Help:
      WriteStandardOutput(Win32HelpText());
      return kExitOk;
    case TRunMode::Version:
      WriteStandardOutput(VersionText());
      return kExitOk;
    case TRunMode::Usage:
      // Leads to the usage error below the switch, where a mode with no case of its own would also
      // arrive.
      break;
  }
  WriteStandardError("zorvel: " + line.Error + "\nСправка: zorvel --help\n");
  return kExitUsage;
}

}  // namespace zorvel
