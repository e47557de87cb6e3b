#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ITaskFolder;

namespace zorvel {

struct TStoredExec {
  std::wstring Path;
  std::wstring Arguments;
  std::wstring WorkingDirectory;
};

// TASK_SESSION_UNLOCK, which MinGW's header lacks.
constexpr int kTaskSessionUnlock = 8;

// One trigger as the scheduler keeps it; the fields its kind has not stay empty.
struct TStoredTrigger {
  int Type = 0;  // TASK_TRIGGER_TYPE2
  bool Enabled = true;
  std::wstring StartBoundary;
  std::wstring UserId;
  int DaysInterval = 0;
  int StateChange = 0;  // kTaskSessionUnlock or another change of the session
  std::wstring Subscription;
};

// What a registered task starts and when, read back from the scheduler.
struct TStoredTask {
  std::wstring Documentation;
  std::vector<TStoredExec> Execs;
  bool OtherActions = false;  // an action that starts no program
  std::vector<TStoredTrigger> Triggers;
  bool StartWhenAvailable = false;
  std::wstring ExecutionTimeLimit;  // "PT5M"
};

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
  // Nothing when there is no such task.
  std::optional<TStoredTask> Read(const std::wstring& name);

 private:
  explicit Win32TaskFolder(ITaskFolder* folder) : folder_(folder) {}
  ITaskFolder* folder_;
};

// The reason of a failed scheduler call: the system's text, else the scheduler's own.
std::string TaskSchedulerErrorText(long result);

}  // namespace zorvel
