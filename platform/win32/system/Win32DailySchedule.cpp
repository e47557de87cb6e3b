#include "platform/win32/system/Win32DailySchedule.h"

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32RefreshTask.h"
#include "platform/win32/system/Win32Strings.h"
#include "base/Error.h"
#include "schedule/RefreshNames.h"

// After the system's own header, which it needs.
#define SECURITY_WIN32
#include <security.h>

namespace zorvel {
namespace {

// The daily trigger's first day: today, in the computer's local time.
std::wstring Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t day[16];
  swprintf(day, 16, L"%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
  return day;
}

}  // namespace

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

std::wstring CurrentUserId() {
  wchar_t name[512];
  ULONG length = 512;
  if (GetUserNameExW(NameSamCompatible, name, &length)) return name;
  DWORD shortLength = 512;
  return GetUserNameW(name, &shortLength) ? name : L"";
}

Win32DailySchedule::Win32DailySchedule(std::wstring program, TTaskNames names)
    : program_(std::move(program)), names_(std::move(names)), user_(CurrentUserId()) {}
Win32DailySchedule::~Win32DailySchedule() = default;

// A scheduler that is there but does not answer is no reason to grey the item: choosing
// it then says what went wrong.
std::string Win32DailySchedule::Unavailable() {
  if (Win32TaskFolder::SystemHasScheduler()) return {};
  return "Ежедневное обновление поручается планировщику заданий 2.0, а он есть только в Windows Vista и новее";
}

Win32TaskFolder& Win32DailySchedule::Folder() {
  if (!folder_) folder_ = Win32TaskFolder::Connect();
  if (!folder_) throw TError(Utf8ToSystem(Unavailable()));
  return *folder_;
}

std::wstring Win32DailySchedule::TaskName(const std::string& startDirectory) const {
  return RefreshTaskName(user_, SystemToWide(startDirectory));
}

TRefreshPlan Win32DailySchedule::Plan(const std::string& startDirectory) const {
  return RefreshPlanFor(WideToUtf8(program_), SystemToUtf8(startDirectory));
}

// A task of this name that starts another program file (the program was moved since),
// in another folder or at other times is not this program's daily refresh.
bool Win32DailySchedule::IsRegistered(const std::string& startDirectory) {
  const std::optional<TStoredTask> task = Folder().Read(TaskName(startDirectory));
  return task && TaskStartsPlan(*task, Plan(startDirectory), user_);
}

std::string Win32DailySchedule::Register(const std::string& startDirectory) {
  Folder().Register(TaskName(startDirectory), RefreshTaskXml(Plan(startDirectory), user_, Today()));
  return {};
}

void Win32DailySchedule::Unregister(const std::string& startDirectory) { Folder().Delete(TaskName(startDirectory)); }

int Win32DailySchedule::UnregisterAll() {
  const std::wstring prefix = Utf8ToWide(kRefreshTaskPrefix);
  int removed = 0;
  for (const std::wstring& name : names_(Folder())) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // Another user's task of the same program stays.
    if (lstrcmpiW(Folder().Author(name).c_str(), user_.c_str()) != 0) continue;
    Folder().Delete(name);
    ++removed;
  }
  return removed;
}

}  // namespace zorvel
