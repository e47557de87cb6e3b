/*
 * Writes a refresh plan as a Task Scheduler XML definition and, the other way, turns a stored task
 * back into a plan to compare with the wanted one. RefreshTaskXml puts the definition together
 * from Triggers and Settings, with variable text escaped by Element. TaskStartsPlan goes through
 * PlanOfTask and TriggerOf, which give up on a trigger or action that a plan cannot express. The
 * two directions have to stay in step: a change in what is written needs the same change in what
 * is read, or a freshly registered task is not recognised.
 */
#include "platform/win32/system/Win32RefreshTask.h"

#include <cwchar>
#include <optional>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Strings.h"
#include "schedule/RefreshNames.h"

// After the system's own header, which it needs.
#include <taskschd.h>

namespace zorvel {
namespace {

// The Power-Troubleshooter's event 1 is written after every return from sleep or
// hibernation, on every version since Vista, once the session can run programs again;
// the kernel's own resume event (Kernel-Power 107) is missing on the older ones.
constexpr wchar_t kResumeQuery[] =
    L"<QueryList><Query Id=\"0\" Path=\"System\"><Select Path=\"System\">"
    L"*[System[Provider[@Name='Microsoft-Windows-Power-Troubleshooter'] and EventID=1]]"
    L"</Select></Query></QueryList>";

// Reads the source one character at a time and never looks at its own output, so an ampersand it
// has inserted is not escaped again. Without it a folder such as C:\R&D would make the whole
// definition malformed.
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

// Only the text is escaped, so the name has to be a plain literal. Text that already holds
// elements, such as the `user` given to Trigger, must not pass through here, or its tags would
// turn into characters.
std::wstring Element(const wchar_t* name, const std::wstring& text) {
  return std::wstring(L"<") + name + L">" + Escaped(text) + L"</" + name + L">";
}

// "C:\Dir\" and "c:\dir" are one folder.
std::wstring FolderKey(std::wstring folder) {
  while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  // RefreshTaskName builds the task's name on this form, so folding the case differently could
  // leave tasks registered earlier unfound.
  if (!folder.empty()) CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  return folder;
}

// wchar_t is one UTF-16 unit on Windows, so the units are copied one to one, surrogate pairs
// included.
std::u16string Units(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

// Compares spelling only: a short name or a relative path to the same folder counts as different.
bool SameWindowsPath(const std::string& a, const std::string& b) {
  return FolderKey(Utf8ToWide(a)) == FolderKey(Utf8ToWide(b));
}

// `user` is a finished UserId element, not a bare name. The daily and resume triggers carry no
// user; the principal in RefreshTaskXml ties the task to one.
std::wstring Trigger(TRefreshTrigger trigger, const TRefreshPlan& plan, const std::wstring& user,
                     const std::wstring& firstDay) {
  const std::wstring enabled = L"<Enabled>true</Enabled>";
  switch (trigger) {
    case TRefreshTrigger::LogOn:
      return L"<LogonTrigger>" + enabled + user + L"</LogonTrigger>";
    case TRefreshTrigger::Daily:
      // With a first day of 2026-12-16 and a time of 00:00:30 this is 2026-12-16T00:00:30. No zone
      // is added, so the scheduler takes it as local time. TimeOfBoundary later reads the part
      // after the T.
      return L"<CalendarTrigger>" + enabled +
             Element(L"StartBoundary", firstDay + L"T" + Utf8ToWide(TimeOfDayText(plan.DailyAt))) +
             L"<ScheduleByDay><DaysInterval>1</DaysInterval></ScheduleByDay></CalendarTrigger>";
    case TRefreshTrigger::Unlock:
      return L"<SessionStateChangeTrigger>" + enabled + user +
             L"<StateChange>SessionUnlock</StateChange></SessionStateChangeTrigger>";
    case TRefreshTrigger::Resume:
      // The query is XML carried as text inside XML. Element escapes it here and the scheduler's
      // parser undoes that, so TriggerOf can compare the stored query with kResumeQuery as it
      // stands.
      return L"<EventTrigger>" + enabled + Element(L"Subscription", kResumeQuery) + L"</EventTrigger>";
  }
  return {};
}

std::wstring Triggers(const TRefreshPlan& plan, const std::wstring& userId, const std::wstring& firstDay) {
  const std::wstring user = Element(L"UserId", userId);
  std::wstring triggers;
  for (const TRefreshTrigger trigger : plan.Triggers) triggers += Trigger(trigger, plan, user, firstDay);
  return L"<Triggers>" + triggers + L"</Triggers>";
}

// IgnoreNew drops a start that comes while a refresh is still running, as when an unlock follows
// closely on a resume. StartWhenAvailable lets a daily start missed while the computer was off run
// later. A limit of 5 minutes is written as PT5M, a form LimitMinutes can read back.
std::wstring Settings(const TRefreshPlan& plan) {
  return L"<Settings>"
         L"<MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>"
         L"<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>"
         L"<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>"
         L"<AllowHardTerminate>true</AllowHardTerminate>" +
         Element(L"StartWhenAvailable", plan.CatchUpMissedDay ? L"true" : L"false") +
         L"<RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>"
         L"<AllowStartOnDemand>true</AllowStartOnDemand>"
         L"<Enabled>true</Enabled>"
         L"<Hidden>false</Hidden>"
         L"<RunOnlyIfIdle>false</RunOnlyIfIdle>"
         L"<WakeToRun>false</WakeToRun>" +
         Element(L"ExecutionTimeLimit", L"PT" + std::to_wstring(plan.TimeLimitMinutes) + L"M") +
         L"<Priority>7</Priority>"
         L"</Settings>";
}

// "2026-12-16T00:00:30", perhaps with a zone after it.
std::optional<TTimeOfDay> TimeOfBoundary(const std::wstring& boundary) {
  const size_t t = boundary.find(L'T');
  TTimeOfDay time;
  // All three numbers are required, so a boundary ending in T00:00 is refused; a zone after the
  // seconds is simply left unread.
  if (t == std::wstring::npos ||
      std::swscanf(boundary.c_str() + t + 1, L"%2d:%2d:%2d", &time.Hour, &time.Minute, &time.Second) != 3)
    return std::nullopt;
  return time;
}

// "PT5M", "PT300S", "PT1H": whole minutes, or -1.
int LimitMinutes(const std::wstring& duration) {
  // A limit with a day part, such as P3D, and an empty one both end here.
  if (duration.rfind(L"PT", 0) != 0) return -1;
  long seconds = 0;
  // -1 means that no digit has been seen since the last unit, which is how a unit without a number
  // (PTM) is told from a zero (PT0M).
  long number = -1;
  for (size_t i = 2; i < duration.size(); ++i) {
    const wchar_t c = duration[i];
    if (c >= L'0' && c <= L'9') {
      number = (number < 0 ? 0 : number * 10) + (c - L'0');
      continue;
    }
    const long unit = c == L'H' ? 3600 : c == L'M' ? 60 : c == L'S' ? 1 : 0;
    if (unit == 0 || number < 0) return -1;
    seconds += number * unit;
    number = -1;
  }
  // PT300S adds up to 300 seconds and gives 5. PT90S gives -1 because it is not whole minutes, and
  // PT5 gives -1 because its number still waits for a unit.
  return number < 0 && seconds % 60 == 0 ? static_cast<int>(seconds / 60) : -1;
}

bool SameUser(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) == 0; }

// The plan's trigger a stored one is, with the daily one's time; nothing for any other.
std::optional<TRefreshTrigger> TriggerOf(const TStoredTrigger& stored, const std::wstring& user, TTimeOfDay& dailyAt) {
  // A switched-off trigger counts as foreign, so a task with one of its triggers disabled no
  // longer passes as the plan.
  if (!stored.Enabled) return std::nullopt;
  switch (stored.Type) {
    case TASK_TRIGGER_LOGON:
      if (SameUser(stored.UserId, user)) return TRefreshTrigger::LogOn;
      break;
    case TASK_TRIGGER_DAILY:
      if (stored.DaysInterval != 1) break;
      if (const std::optional<TTimeOfDay> time = TimeOfBoundary(stored.StartBoundary)) {
        // Written only once the boundary has been parsed, so a refused trigger leaves the caller's
        // time as it was.
        dailyAt = *time;
        return TRefreshTrigger::Daily;
      }
      break;
    case TASK_TRIGGER_SESSION_STATE_CHANGE:
      if (stored.StateChange == kTaskSessionUnlock && SameUser(stored.UserId, user)) return TRefreshTrigger::Unlock;
      break;
    case TASK_TRIGGER_EVENT:
      if (stored.Subscription == kResumeQuery) return TRefreshTrigger::Resume;
      break;
    default:
      break;
  }
  return std::nullopt;
}

// The plan the stored task carries out; nothing when it does more or other than a plan.
std::optional<TRefreshPlan> PlanOfTask(const TStoredTask& task, const std::wstring& user) {
  if (task.Execs.size() != 1 || task.OtherActions) return std::nullopt;
  TRefreshPlan plan;
  plan.Program = WideToUtf8(task.Execs[0].Path);
  plan.Argument = WideToUtf8(task.Execs[0].Arguments);
  plan.StartDirectory = WideToUtf8(task.Execs[0].WorkingDirectory);
  for (const TStoredTrigger& stored : task.Triggers) {
    // The daily time goes straight into the plan being built. One trigger that is not recognised
    // rejects the whole task, however many others match.
    const std::optional<TRefreshTrigger> trigger = TriggerOf(stored, user, plan.DailyAt);
    if (!trigger) return std::nullopt;
    plan.Triggers.push_back(*trigger);
  }
  plan.CatchUpMissedDay = task.StartWhenAvailable;
  // An unreadable limit does not end the conversion; the plan then carries -1 into
  // StartsAsPlanned.
  plan.TimeLimitMinutes = LimitMinutes(task.ExecutionTimeLimit);
  return plan;
}

// Wine's store keeps the registration info and the settings but nothing of what a task
// starts or when (an empty Exec, no triggers), which Windows never registers.
bool StoreKeepsNoActions(const TStoredTask& task) {
  return task.Triggers.empty() && !task.OtherActions &&
         (task.Execs.empty() || (task.Execs.size() == 1 && task.Execs[0].Path.empty()));
}

}  // namespace

std::wstring RefreshTaskName(const std::wstring& userId, const std::wstring& startDirectory) {
  // The inner call takes UTF-16 units and so picks the overload from the schedule code, not this
  // function again. FolderKey serves the user id for its upper-casing.
  return Utf8ToWide(RefreshTaskName(Units(FolderKey(userId)), Units(FolderKey(startDirectory))));
}

// The header says UTF-16 because the scheduler receives the text as a wide string. Author is what
// UnregisterAll compares to find this user's tasks, and Documentation holds the record that
// TaskStartsPlan falls back on. The Context of the actions has to equal the principal's id.
std::wstring RefreshTaskXml(const TRefreshPlan& plan, const std::wstring& userId, const std::wstring& firstDay) {
  const std::wstring folder = Utf8ToWide(plan.StartDirectory);
  const std::wstring description =
      Utf8ToWide("Обновляет календарь Зорвель на рабочем столе, когда наступает новый день. Папка настроек: ") + folder;
  return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
         L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">"
         L"<RegistrationInfo>" +
         Element(L"Author", userId) + Element(L"Description", description) +
         Element(L"Documentation", Utf8ToWide(RefreshPlanRecord(plan))) + L"</RegistrationInfo>" +
         Triggers(plan, userId, firstDay) + L"<Principals><Principal id=\"Author\">" + Element(L"UserId", userId) +
         L"<LogonType>InteractiveToken</LogonType><RunLevel>LeastPrivilege</RunLevel></Principal></Principals>" +
         Settings(plan) + L"<Actions Context=\"Author\"><Exec>" + Element(L"Command", Utf8ToWide(plan.Program)) +
         Element(L"Arguments", Utf8ToWide(plan.Argument)) + Element(L"WorkingDirectory", folder) +
         L"</Exec></Actions></Task>";
}

bool TaskStartsPlan(const TStoredTask& task, const TRefreshPlan& plan, const std::wstring& userId) {
  // There the plan's record beside the description tells, written from the same plan.
  if (StoreKeepsNoActions(task)) return task.Documentation == Utf8ToWide(RefreshPlanRecord(plan));
  const std::optional<TRefreshPlan> registered = PlanOfTask(task, userId);
  return registered && StartsAsPlanned(*registered, plan, SameWindowsPath);
}

}  // namespace zorvel
