#pragma once
#include <memory>
#include <string>

#include "platform/win32/system/Win32TaskFolder.h"
#include "ui/DailySchedule.h"

namespace zorvel {

// The daily refresh kept by the Task Scheduler: one task per user and start folder that
// starts this program with --refresh in that folder. Start folders are system text, as
// the form holds them. Needs COM on the thread; the scheduler is reached on first use.
class Win32DailySchedule : public IDailySchedule {
 public:
  Win32DailySchedule();
  ~Win32DailySchedule() override;

  std::string Unavailable() override;
  bool IsRegistered(const std::string& startDirectory) override;
  std::string Register(const std::string& startDirectory) override;
  void Unregister(const std::string& startDirectory) override;

  // Removes every task of ours this user registered, whatever its folder (for the
  // uninstaller). Returns how many there were.
  int UnregisterAll();

 private:
  Win32TaskFolder& Folder();
  std::wstring TaskName(const std::string& startDirectory) const;

  std::wstring user_;
  std::unique_ptr<Win32TaskFolder> folder_;
};

// DOMAIN\user of whoever runs this program.
std::wstring CurrentUserId();

}  // namespace zorvel
