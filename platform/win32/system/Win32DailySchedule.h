#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/system/Win32TaskFolder.h"
#include "schedule/RefreshPlan.h"
#include "ui/DailySchedule.h"

namespace zorvel {

// This program's own file.
std::wstring ProgramPath();

// The daily refresh kept by the Task Scheduler: one task per user and start folder that
// starts this program with --refresh in that folder. Start folders are system text, as
// the form holds them. Needs COM on the thread; the scheduler is reached on first use.
class Win32DailySchedule : public IDailySchedule {
 public:
  // Every task's name in the folder.
  using TTaskNames = std::function<std::vector<std::wstring>(Win32TaskFolder& folder)>;

  // `program` is the file the tasks start, by default this one.
  explicit Win32DailySchedule(std::wstring program = ProgramPath(), TTaskNames names = ListTasks);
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
  TRefreshPlan Plan(const std::string& startDirectory) const;
  static std::vector<std::wstring> ListTasks(Win32TaskFolder& folder) { return folder.Names(); }

  std::wstring program_;
  TTaskNames names_;
  std::wstring user_;
  std::unique_ptr<Win32TaskFolder> folder_;
};

// DOMAIN\user of whoever runs this program.
std::wstring CurrentUserId();

}  // namespace zorvel
