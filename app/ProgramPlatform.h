#pragma once
#include <memory>
#include <string>

#include "app/RefreshCommand.h"

namespace zorvel {

// Standard output and standard error as the platform's system has them. Both take UTF-8;
// the platform writes it as its consoles, files and pipes want it.
class IConsole {
 public:
  virtual ~IConsole() = default;
  // False when the text could not be written out.
  virtual bool WriteOutput(const std::string& text) = 0;
  virtual void WriteError(const std::string& text) = 0;
  // A system text (an error's message) as the UTF-8 the streams take.
  virtual std::string Utf8Of(const std::string& systemText) = 0;
};

// The services of one refresh, made and wired by the platform; they live as long as this.
class IRefreshRun {
 public:
  virtual ~IRefreshRun() = default;
  virtual TRefreshServices Services() = 0;
};

// Every daily refresh this user registered, whatever its folder: what an uninstaller
// removes. They live as long as this.
class IAllDailyRefreshes {
 public:
  virtual ~IAllDailyRefreshes() = default;
  // Empty when this system can keep a daily refresh; otherwise why it cannot.
  virtual std::string Unavailable() = 0;
  // Throws TError with the system's reason.
  virtual void UnregisterAll() = 0;
};

// What a platform gives the program: the one place where it makes and wires its
// services, for each way the program can be started. The command line and what each
// start does with its services are the program's own (RunCommandLine).
class IProgramPlatform {
 public:
  virtual ~IProgramPlatform() = default;

  virtual IConsole& Console() = 0;

  // The main window from its creation to the end of its message loop; its exit status.
  // Throws TError, with the line for standard error, when no window can be shown at all.
  virtual int RunWindow() = 0;

  // Throws TError when the services cannot be made (no display to draw on).
  virtual std::unique_ptr<IRefreshRun> RefreshRun() = 0;

  // Whether --unregister-all is an option here, and its services when it is.
  virtual bool OffersUnregisterAll() const = 0;
  virtual std::unique_ptr<IAllDailyRefreshes> AllDailyRefreshes() = 0;
};

}  // namespace zorvel
