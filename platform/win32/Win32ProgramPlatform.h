#pragma once
#include "app/ProgramPlatform.h"

namespace zorvel {

// Standard output and standard error of a program of the window subsystem (see
// WriteStandardOutput); system text is the ANSI code page, turned into UTF-8 for them.
class Win32Console : public IConsole {
 public:
  // Whatever reaches a console, a file or nowhere is as written as it can be.
  bool WriteOutput(const std::string& text) override;
  void WriteError(const std::string& text) override;
  std::string Utf8Of(const std::string& systemText) override;
};

// The Windows program's services for each start, made and wired here and nowhere else.
class Win32ProgramPlatform : public IProgramPlatform {
 public:
  IConsole& Console() override { return console_; }
  int RunWindow() override;
  std::unique_ptr<IRefreshRun> RefreshRun() override;
  // The uninstaller removes the Task Scheduler's tasks through it.
  bool OffersUnregisterAll() const override { return true; }
  std::unique_ptr<IAllDailyRefreshes> AllDailyRefreshes() override;

 private:
  Win32Console console_;
};

}  // namespace zorvel
