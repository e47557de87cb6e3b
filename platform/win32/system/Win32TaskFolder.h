#pragma once
#include <memory>
#include <string>
#include <vector>

struct ITaskFolder;

namespace zorvel {

// The Task Scheduler 2.0 root folder of tasks, reached through ITaskService as the user
// who runs this program: no administrator rights are asked for. Needs COM on the thread.
// Every failure throws TError with the system's own reason (system text).
class Win32TaskFolder {
 public:
  // Whether the system has Task Scheduler 2.0 (Vista and later).
  static bool SystemHasScheduler();
  // Null where the system has no Task Scheduler 2.0.
  static std::unique_ptr<Win32TaskFolder> Connect();
  ~Win32TaskFolder();
  Win32TaskFolder(const Win32TaskFolder&) = delete;
  Win32TaskFolder& operator=(const Win32TaskFolder&) = delete;

  bool Exists(const std::wstring& name);
  // Creates the task or replaces its definition; it runs with the caller's own log-on.
  void Register(const std::wstring& name, const std::wstring& xml);
  // A task that is not there is no failure.
  void Delete(const std::wstring& name);
  // Every task of the folder, hidden ones too.
  std::vector<std::wstring> Names();
  // The author its definition names.
  std::wstring Author(const std::wstring& name);
  // The definition as the scheduler stores it.
  std::wstring Xml(const std::wstring& name);

 private:
  explicit Win32TaskFolder(ITaskFolder* folder) : folder_(folder) {}
  ITaskFolder* folder_;
};

// The reason of a failed scheduler call: the system's text, else the scheduler's own.
std::string TaskSchedulerErrorText(long result);

}  // namespace zorvel
