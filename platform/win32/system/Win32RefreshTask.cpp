/*
 * Builds the name and the XML definition of a scheduled task as plain strings, without talking to
 * the scheduler. The name hashes the user and the folder after both are normalised, so the same
 * pair leads to the same task on every run. Values from the plan enter the definition through
 * Element, which escapes them, while the fixed markup is written out literally.
 */
#include "platform/win32/system/Win32RefreshTask.h"

#include <cstdint>
#include <cwchar>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// The Power-Troubleshooter's event 1 is written after every return from sleep or
// hibernation, on every version since Vista, once the session can run programs again;
// the kernel's own resume event (Kernel-Power 107) is missing on the older ones.
constexpr wchar_t kResumeQuery[] =
    L"<QueryList><Query Id=\"0\" Path=\"System\"><Select Path=\"System\">"
    L"*[System[Provider[@Name='Microsoft-Windows-Power-Troubleshooter'] and EventID=1]]"
    L"</Select></Query></QueryList>";

// Without this a folder such as C:\A&B would make the definition malformed. Each input character
// is looked at once, so the ampersands added here are not escaped again.
std::wstring Escaped(const std::wstring& text) {
  std::wstring result;
  for (wchar_t c : text) {
    switch (c) {
      case L'&':
        result += L"&amp;";
        break;
      case L'<':
        result += L"&lt;";
        break;
      case L'>':
        result += L"&gt;";
        break;
      case L'"':
        result += L"&quot;";
        break;
      case L'\'':
        result += L"&apos;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

// Only the text is escaped; the name goes in as it stands and must be a valid tag name. The
// escaping also lets kResumeQuery, which is XML itself, travel as plain text inside Subscription.
std::wstring Element(const wchar_t* name, const std::wstring& text) {
  return std::wstring(L"<") + name + L">" + Escaped(text) + L"</" + name + L">";
}

// "C:\Dir\" and "c:\dir" are one folder.
std::wstring FolderKey(std::wstring folder) {
  while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (!folder.empty()) CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  return folder;
}

// FNV-1a over the UTF-16 units: stable across runs and versions of the program.
uint32_t Hash(const std::wstring& text) {
  uint32_t hash = 2166136261u;
  for (wchar_t c : text) {
    // Each unit goes in as two bytes, the low one first: U+0417 feeds 0x17, then 0x04. A change of
    // order or constants would rename every task, and those already registered would no longer be
    // found by name.
    hash = (hash ^ (static_cast<uint32_t>(c) & 0xFF)) * 16777619u;
    hash = (hash ^ (static_cast<uint32_t>(c) >> 8)) * 16777619u;
  }
  return hash;
}

// Any one of the four triggers starts the task. Log-on and unlock name the user, so other people's
// sessions do not set them off. A FirstDay of "2026-12-16" gives the boundary 2026-12-16T00:00:30,
// which is local time because it names no zone.
std::wstring Triggers(const TRefreshTaskPlan& plan) {
  const std::wstring user = Element(L"UserId", plan.UserId);
  return L"<Triggers>"
         L"<LogonTrigger><Enabled>true</Enabled>" +
         user +
         L"</LogonTrigger>"
         L"<CalendarTrigger><Enabled>true</Enabled>" +
         Element(L"StartBoundary", plan.FirstDay + L"T00:00:30") +
         L"<ScheduleByDay><DaysInterval>1</DaysInterval></ScheduleByDay></CalendarTrigger>"
         L"<SessionStateChangeTrigger><Enabled>true</Enabled>" +
         user +
         L"<StateChange>SessionUnlock</StateChange></SessionStateChangeTrigger>"
         L"<EventTrigger><Enabled>true</Enabled>" +
         Element(L"Subscription", kResumeQuery) + L"</EventTrigger></Triggers>";
}

// IgnoreNew drops a trigger that fires while a run is still going, as an unlock right after a
// resume may. StartWhenAvailable makes up for a start missed while the computer was off, since
// WakeToRun does not wake it. PT5M is five minutes.
std::wstring Settings() {
  return L"<Settings>"
         L"<MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>"
         L"<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>"
         L"<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>"
         L"<AllowHardTerminate>true</AllowHardTerminate>"
         L"<StartWhenAvailable>true</StartWhenAvailable>"
         L"<RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>"
         L"<AllowStartOnDemand>true</AllowStartOnDemand>"
         L"<Enabled>true</Enabled>"
         L"<Hidden>false</Hidden>"
         L"<RunOnlyIfIdle>false</RunOnlyIfIdle>"
         L"<WakeToRun>false</WakeToRun>"
         L"<ExecutionTimeLimit>PT5M</ExecutionTimeLimit>"
         L"<Priority>7</Priority>"
         L"</Settings>";
}

}  // namespace

std::wstring RefreshTaskName(const std::wstring& userId, const std::wstring& startDirectory) {
  wchar_t hash[16];
  // The line break keeps the two keys apart: without it user AB with folder C and user A with
  // folder BC would hash the same text. Eight hex digits and the terminator take 9 of the 16
  // places.
  std::swprintf(hash, 16, L"%08x", static_cast<unsigned>(Hash(FolderKey(userId) + L'\n' + FolderKey(startDirectory))));
  return Utf8ToWide(kRefreshTaskPrefix) + hash;
}

std::wstring RefreshTaskXml(const TRefreshTaskPlan& plan) {
  const std::wstring description =
      Utf8ToWide("Обновляет календарь Зорвель на рабочем столе, когда наступает новый день. Папка настроек: ") +
      plan.StartDirectory;
  // The declared encoding has to agree with the wide string that is handed over. Actions run as
  // the principal whose id they name in Context. The start folder reaches the program as its
  // working directory; the arguments do not carry it.
  return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
         L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">"
         L"<RegistrationInfo>" +
         Element(L"Author", plan.UserId) + Element(L"Description", description) + L"</RegistrationInfo>" +
         Triggers(plan) + L"<Principals><Principal id=\"Author\">" + Element(L"UserId", plan.UserId) +
         L"<LogonType>InteractiveToken</LogonType><RunLevel>LeastPrivilege</RunLevel></Principal></Principals>" +
         Settings() + L"<Actions Context=\"Author\"><Exec>" + Element(L"Command", plan.Program) +
         Element(L"Arguments", L"--refresh") + Element(L"WorkingDirectory", plan.StartDirectory) +
         L"</Exec></Actions></Task>";
}

}  // namespace zorvel
