#pragma once
#include "app/ProgramPlatform.h"

namespace zorvel {

// Standard output and standard error of a Linux process: UTF-8 is the system's text.
class QtConsole : public IConsole {
 public:
  bool WriteOutput(const std::string& text) override;
  void WriteError(const std::string& text) override;
  std::string Utf8Of(const std::string& systemText) override { return systemText; }
};

// The Linux program's services for each start, made and wired here and nowhere else.
// The arguments are Qt's for the application object, which keeps a reference to argc.
class QtProgramPlatform : public IProgramPlatform {
 public:
  QtProgramPlatform(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  IConsole& Console() override { return console_; }
  int RunWindow() override;
  std::unique_ptr<IRefreshRun> RefreshRun() override;
  // No uninstaller here asks for it: the daily refresh's files are removed by hand.
  bool OffersUnregisterAll() const override { return false; }
  std::unique_ptr<IAllDailyRefreshes> AllDailyRefreshes() override { return nullptr; }

 private:
  int& argc_;
  char** argv_;
  QtConsole console_;
};

}  // namespace zorvel
