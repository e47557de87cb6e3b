/*
 * Checks the scheduled refresh task at three stages: the XML definition built from a plan, the
 * judgement whether a stored task still matches a plan, and registering, finding and removing
 * tasks in the system's scheduler. Definitions are flattened by XmlTextsByPath into a map from
 * element path to texts, which the Expect helpers compare. Wine's store keeps less than the one in
 * Windows, so several checks branch on RunsUnderWine. The tests that register tasks remove them
 * again, because the store outlives the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32RefreshTask.h"
#include "platform/win32/system/Win32Strings.h"
#include "base/Error.h"
#include "schedule/RefreshPlan.h"
#include "tests/platform_win32/Win32TaskXml.h"

// After the system's own header, which it needs.
#include <taskschd.h>

namespace zorvel {
namespace {

using TTexts = std::map<std::wstring, std::vector<std::wstring>>;

// Gives the text only when the path occurs exactly once. A path that is absent or repeated gives a
// marker such as <Task/Actions missing>, so a failed comparison names the element.
std::wstring Text(const TTexts& texts, const std::wstring& path) {
  const auto found = texts.find(path);
  return found != texts.end() && found->second.size() == 1 ? found->second[0] : L"<" + path + L" missing>";
}

// Wine's ntdll exports this function and the one in Windows does not.
bool RunsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// A start folder of this run alone (the scheduler's folder is the user's, shared by runs).
std::string StartFolder(const char* leaf) {
  // GetTempPathW ends its answer with a backslash, so the run's folder name is appended directly:
  // process 1234 and leaf A give ...\zorvel-schedule-1234\A. The folder is only named here, not
  // created.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  return WideToSystem(temp) + "zorvel-schedule-" + std::to_string(GetCurrentProcessId()) + "\\" + leaf;
}

// The scheduler keeps each task as a file named after it under the system directory. The name may
// also be a pattern: StoreFileNames passes * to list them.
std::wstring StoreFile(const std::wstring& name) {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  return std::wstring(system) + L"\\Tasks\\" + name;
}

// firstDay is a bare date such as 2026-12-16; the daily trigger is expected thirty seconds past
// that midnight, at 2026-12-16T00:00:30.
void ExpectTriggersActionAndPrincipal(const TTexts& texts, const std::wstring& user, const std::wstring& program,
                                      const std::wstring& folder, const std::wstring& firstDay) {
  EXPECT_EQ(Text(texts, L"Task/Triggers/LogonTrigger/UserId"), user);
  EXPECT_EQ(Text(texts, L"Task/Triggers/CalendarTrigger/StartBoundary"), firstDay + L"T00:00:30");
  EXPECT_EQ(Text(texts, L"Task/Triggers/CalendarTrigger/ScheduleByDay/DaysInterval"), L"1");
  EXPECT_EQ(Text(texts, L"Task/Triggers/SessionStateChangeTrigger/StateChange"), L"SessionUnlock");
  EXPECT_EQ(Text(texts, L"Task/Triggers/SessionStateChangeTrigger/UserId"), user);
  // The subscription is a query in XML of its own, carried as plain text inside the element, so it
  // is searched for fragments and not by path.
  const std::wstring query = Text(texts, L"Task/Triggers/EventTrigger/Subscription");
  EXPECT_NE(query.find(L"Path=\"System\""), std::wstring::npos) << WideToUtf8(query);
  EXPECT_NE(query.find(L"@Name='Microsoft-Windows-Power-Troubleshooter'] and EventID=1"), std::wstring::npos);
  EXPECT_EQ(Text(texts, L"Task/Principals/Principal/LogonType"), L"InteractiveToken");
  EXPECT_EQ(Text(texts, L"Task/Principals/Principal/RunLevel"), L"LeastPrivilege");
  EXPECT_EQ(Text(texts, L"Task/Actions/Exec/Command"), program);
  EXPECT_EQ(Text(texts, L"Task/Actions/Exec/Arguments"), L"--refresh");
  EXPECT_EQ(Text(texts, L"Task/Actions/Exec/WorkingDirectory"), folder);
}

void ExpectSettings(const TTexts& texts) {
  // The scheduler's default for both battery settings is true, so the definition has to state
  // false for the task to run on a laptop off mains.
  EXPECT_EQ(Text(texts, L"Task/Settings/DisallowStartIfOnBatteries"), L"false");
  EXPECT_EQ(Text(texts, L"Task/Settings/StopIfGoingOnBatteries"), L"false");
  EXPECT_EQ(Text(texts, L"Task/Settings/StartWhenAvailable"), L"true");
  EXPECT_EQ(Text(texts, L"Task/Settings/ExecutionTimeLimit"), L"PT5M");
}

TEST(Win32RefreshTask, NameTellsFoldersAndUsersApartButNotTheCaseOfTheirLetters) {
  const std::wstring name = RefreshTaskName(L"PC\\anna", L"C:\\Календарь");
  EXPECT_EQ(name.rfind(Utf8ToWide("Зорвель — "), 0), 0u) << WideToUtf8(name);
  // After the fixed prefix come exactly eight characters, whatever the length of the user and
  // folder names.
  EXPECT_EQ(name.size(), Utf8ToWide("Зорвель — ").size() + 8);
  // The folder also ends in a backslash here, which must not make another name: one folder spelled
  // two ways would otherwise get two tasks.
  EXPECT_EQ(RefreshTaskName(L"pc\\ANNA", L"c:\\календарь\\"), name);
  EXPECT_NE(RefreshTaskName(L"PC\\anna", L"C:\\Календарь 2"), name);
  EXPECT_NE(RefreshTaskName(L"PC\\boris", L"C:\\Календарь"), name);
}

// Characters XML reserves, in a folder name, reach the task as they are.
TEST(Win32RefreshTask, DefinitionHoldsTheFourTriggersTheActionAndTheSettings) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Program Files\\Зорвель\\zorvel.exe", "C:\\Дом & работа\\O'Neil");
  const TTexts texts = XmlTextsByPath(RefreshTaskXml(plan, L"PC\\anna", L"2026-12-16"));
  ASSERT_FALSE(texts.empty()) << "not XML";
  ExpectTriggersActionAndPrincipal(texts, L"PC\\anna", Utf8ToWide(plan.Program), Utf8ToWide(plan.StartDirectory),
                                   L"2026-12-16");
  ExpectSettings(texts);
  EXPECT_EQ(Text(texts, L"Task/RegistrationInfo/Author"), L"PC\\anna");
  // The plan's record travels in the documentation field, where TaskStartsPlan looks when the
  // store has kept no actions.
  EXPECT_EQ(Text(texts, L"Task/RegistrationInfo/Documentation"), Utf8ToWide(RefreshPlanRecord(plan)));
}

// The task as Windows keeps it after registering the plan, for PC\anna.
TStoredTask StoredAsPlanned(const TRefreshPlan& plan) {
  TStoredTask task;
  task.Execs = {{Utf8ToWide(plan.Program), L"--refresh", Utf8ToWide(plan.StartDirectory)}};
  TStoredTrigger logOn, daily, unlock, resume;
  logOn.Type = TASK_TRIGGER_LOGON;
  logOn.UserId = L"PC\\anna";
  daily.Type = TASK_TRIGGER_DAILY;
  daily.StartBoundary = L"2026-12-16T00:00:30";
  daily.DaysInterval = 1;
  unlock.Type = TASK_TRIGGER_SESSION_STATE_CHANGE;
  unlock.StateChange = kTaskSessionUnlock;
  unlock.UserId = L"PC\\anna";
  resume.Type = TASK_TRIGGER_EVENT;
  // The query is taken from the generated definition, so this task follows any change to it
  // without a second copy here.
  const TTexts texts = XmlTextsByPath(RefreshTaskXml(plan, L"PC\\anna", L"2026-12-16"));
  resume.Subscription = Text(texts, L"Task/Triggers/EventTrigger/Subscription");
  // The order matters to the cases built from this task: they change triggers by index, 0 for
  // log-on, 1 for daily, 2 for unlock, and drop the resume as the last.
  task.Triggers = {logOn, daily, unlock, resume};
  task.StartWhenAvailable = true;
  task.ExecutionTimeLimit = L"PT5M";
  return task;
}

TEST(Win32RefreshTask, StoredTaskIsThePlanOnlyWhenItStartsThisProgramInThisFolderWithTheseTriggers) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Program Files\\Зорвель\\zorvel.exe", "C:\\Календарь");
  const TStoredTask same = StoredAsPlanned(plan);
  // Each variant starts as a copy of the task that is accepted, so a refusal can come only from
  // what is changed below.
  TStoredTask moved = same, otherFolder = same, otherCase = same, lateTime = same, noResume = same, disabled = same,
              otherUser = same, longer = same, twoPrograms = same, weekly = same;
  moved.Execs[0].Path = L"D:\\Старое\\zorvel.exe";
  otherFolder.Execs[0].WorkingDirectory = L"C:\\Календарь 2";
  otherCase.Execs[0].Path = L"c:\\program files\\ЗОРВЕЛЬ\\ZORVEL.EXE";
  otherCase.Execs[0].WorkingDirectory = L"c:\\календарь\\";
  // Thirty seconds before the planned time is already another schedule.
  lateTime.Triggers[1].StartBoundary = L"2026-12-16T00:00:00";
  noResume.Triggers.pop_back();
  disabled.Triggers[2].Enabled = false;
  otherUser.Triggers[0].UserId = L"PC\\boris";
  longer.ExecutionTimeLimit = L"PT1H";
  twoPrograms.Execs.push_back(twoPrograms.Execs[0]);
  weekly.Triggers[1].DaysInterval = 7;
  // 300 seconds are the same five minutes as PT5M, so the limit has to be compared as a duration
  // and not as text.
  TStoredTask inSeconds = same;
  inSeconds.ExecutionTimeLimit = L"PT300S";
  const struct {
    const char* what;
    // A reference, so the tasks above must outlive the table.
    const TStoredTask& task;
    bool expected;
  } cases[] = {
      {"as registered", same, true},
      {"the program moved", moved, false},
      {"another folder", otherFolder, false},
      {"paths in other letters' case", otherCase, true},
      {"another daily time", lateTime, false},
      {"without the resume", noResume, false},
      {"the unlock disabled", disabled, false},
      {"another user's log-on", otherUser, false},
      {"an hour's limit", longer, false},
      {"the limit in seconds", inSeconds, true},
      {"a second program", twoPrograms, false},
      {"every seventh day", weekly, false},
  };
  // The user is given in other letters' case than the stored PC\anna, so the accepted cases also
  // show that case does not count in user names.
  for (const auto& c : cases) EXPECT_EQ(TaskStartsPlan(c.task, plan, L"pc\\ANNA"), c.expected) << c.what;
}

// Wine's store keeps an empty action and no triggers: the plan's record tells there.
TEST(Win32RefreshTask, StoreWithoutActionsIsJudgedByThePlansRecord) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Program Files\\Зорвель\\zorvel.exe", "C:\\Календарь");
  TStoredTask task;
  task.Execs = {{L"", L"", L""}};
  task.Documentation = Utf8ToWide(RefreshPlanRecord(plan));
  EXPECT_TRUE(TaskStartsPlan(task, plan, L"PC\\anna"));
  // The same record is held against a plan that differs in the program alone, and must not match
  // it.
  EXPECT_FALSE(TaskStartsPlan(task, RefreshPlanFor("D:\\zorvel.exe", plan.StartDirectory), L"PC\\anna"));
  task.Documentation.clear();  // registered by an earlier version
  EXPECT_FALSE(TaskStartsPlan(task, plan, L"PC\\anna"));
}

// The names of the tasks as files in the scheduler's store: Wine's folder cannot list
// its tasks (GetTasks answers "not implemented"), Windows's can.
std::vector<std::wstring> StoreFileNames(Win32TaskFolder& folder) {
  // Has the signature Win32DailySchedule takes for listing tasks, so it can replace the folder's
  // own listing in UnregisterAll.
  if (!RunsUnderWine()) return folder.Names();
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(StoreFile(L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already filled in the first entry, so it is handled before the next is
  // asked for. Directories are passed over, the entries . and .. among them.
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Members are built in this order and destroyed in reverse, so com is there before schedule and
// outlasts it.
struct ScheduleTest : testing::Test {
  TComApartment com;
  Win32DailySchedule schedule;
  std::wstring user = CurrentUserId();
};

TEST_F(ScheduleTest, RegisteredTaskIsInTheStoreUntilRemoved) {
  ASSERT_EQ(schedule.Unavailable(), "");
  const std::string folder = StartFolder("Старт");
  // The name is worked out from user and folder just as the schedule must do it, which lets the
  // test find the task's file and XML.
  const std::wstring name = RefreshTaskName(user, SystemToWide(folder));
  EXPECT_FALSE(schedule.IsRegistered(folder));

  EXPECT_EQ(schedule.Register(folder), "");
  EXPECT_TRUE(schedule.IsRegistered(folder));
  EXPECT_EQ(schedule.Register(folder), "");  // ticked again from another window: replaced
  // Looks at the file itself, so the answer does not rest on IsRegistered alone.
  EXPECT_NE(GetFileAttributesW(StoreFile(name).c_str()), INVALID_FILE_ATTRIBUTES);

  // Read back through the scheduler, as it keeps the task.
  const TTexts stored = XmlTextsByPath(Win32TaskFolder::Connect()->Xml(name));
  ASSERT_FALSE(stored.empty());
  ExpectSettings(stored);
  EXPECT_EQ(Text(stored, L"Task/RegistrationInfo/Author"), user);
  EXPECT_NE(Text(stored, L"Task/RegistrationInfo/Description").find(SystemToWide(folder)), std::wstring::npos);
  if (!RunsUnderWine()) {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // The daily trigger's start is written without a time zone, which means local time, so the
    // expected date is the local one.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t today[16];
    swprintf(today, 16, L"%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    ExpectTriggersActionAndPrincipal(stored, user, program, SystemToWide(folder), today);
  }

  schedule.Unregister(folder);
  EXPECT_FALSE(schedule.IsRegistered(folder));
  EXPECT_EQ(GetFileAttributesW(StoreFile(name).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NO_THROW(schedule.Unregister(folder));  // nothing left to remove
}

// Wine's task store keeps the settings and the registration info but writes no triggers,
// actions or log-on type (its XML writer leaves them out): there only the definition
// handed to the scheduler can be read, above.
TEST_F(ScheduleTest, StoreKeepsTheTriggersAndTheAction) {
  if (RunsUnderWine()) GTEST_SKIP() << "Wine's task store drops triggers, actions and the principal's log-on type";
  const std::string folder = StartFolder("Триггеры");
  schedule.Register(folder);
  const std::wstring name = RefreshTaskName(user, SystemToWide(folder));
  const TTexts stored = XmlTextsByPath(Win32TaskFolder::Connect()->Xml(name));
  // Removed before the checks: at() throws when a path is missing, and the task would then stay in
  // the store.
  schedule.Unregister(folder);
  EXPECT_EQ(stored.at(L"Task/Triggers/LogonTrigger/UserId").size(), 1u);
  EXPECT_EQ(stored.at(L"Task/Triggers/EventTrigger/Subscription").size(), 1u);
}

// The uninstaller's --unregister-all, with the task names listed from the store's files
// under Wine; reading each task's author and deleting it go through the scheduler.
TEST_F(ScheduleTest, UnregisterAllRemovesThisUsersTasksOfOursOnly) {
  // Takes its listing from StoreFileNames, while the tasks themselves are registered through the
  // fixture's schedule.
  Win32DailySchedule uninstaller(ProgramPath(), StoreFileNames);
  const std::string first = StartFolder("Первая");
  const std::string second = StartFolder("Вторая");
  schedule.Register(first);
  schedule.Register(second);
  std::unique_ptr<Win32TaskFolder> tasks = Win32TaskFolder::Connect();
  // Each of these two tasks meets one condition and fails the other: this one has a name of our
  // pattern but another user as author, the next has this user as author but a foreign name.
  // Removal has to check both.
  const std::wstring othersName = RefreshTaskName(L"OTHERPC\\boris", L"C:\\Календарь");
  const std::wstring foreignName = L"zorvel-test-foreign-" + std::to_wstring(GetCurrentProcessId());
  const TRefreshPlan plan = RefreshPlanFor("C:\\zorvel.exe", "C:\\Календарь");
  tasks->Register(othersName, RefreshTaskXml(plan, L"OTHERPC\\boris", L"2026-12-16"));
  tasks->Register(foreignName, RefreshTaskXml(plan, user, L"2026-12-16"));
  // Both must be in the store first, or the count of 2 below would say nothing.
  ASSERT_TRUE(schedule.IsRegistered(first));
  ASSERT_TRUE(schedule.IsRegistered(second));

  EXPECT_EQ(uninstaller.UnregisterAll(), 2);
  EXPECT_FALSE(schedule.IsRegistered(first));
  EXPECT_FALSE(schedule.IsRegistered(second));
  EXPECT_TRUE(tasks->Exists(othersName));
  EXPECT_TRUE(tasks->Exists(foreignName));
  // UnregisterAll has to leave these two alone, so the test deletes them itself.
  tasks->Delete(othersName);
  tasks->Delete(foreignName);
}

// The menu item's tick: a program file moved to another folder, whose old task starts
// the old file, reads unticked; the same program in the same folder reads ticked.
TEST_F(ScheduleTest, TaskOfAMovedProgramIsNotRegistered) {
  const std::string folder = StartFolder("Перенос");
  // The task's name comes from user and folder, not from the program, so these three schedules
  // share one task for the folder and differ only in the program they expect it to start.
  Win32DailySchedule before(L"C:\\Старое место\\zorvel.exe");
  Win32DailySchedule after(L"C:\\Новое место\\zorvel.exe");
  Win32DailySchedule sameAgain(L"C:\\Старое место\\zorvel.exe");
  before.Register(folder);
  EXPECT_TRUE(sameAgain.IsRegistered(folder));
  EXPECT_FALSE(after.IsRegistered(folder));
  EXPECT_FALSE(sameAgain.IsRegistered(StartFolder("Другая")));

  // Replaces the shared task, so the schedule for the old place now reads unticked, and one
  // Unregister is enough to clean up.
  after.Register(folder);  // ticked again from the moved program
  EXPECT_TRUE(after.IsRegistered(folder));
  EXPECT_FALSE(sameAgain.IsRegistered(folder));
  after.Unregister(folder);
  EXPECT_FALSE(after.IsRegistered(folder));
}

// Runs in its own test entry, with wine told not to load the scheduler's library, as on
// a system older than Vista.
TEST(WithoutScheduler, ItemIsGreyedWithTheReasonAndNothingIsAsked) {
  // Without the variable the library may well be loadable, and the checks below would fail for no
  // fault of the program.
  if (std::getenv("ZORVEL_TEST_WITHOUT_TASKSCHD") == nullptr) GTEST_SKIP() << "needs taskschd.dll disabled";
  TComApartment com;
  Win32DailySchedule schedule;
  EXPECT_NE(schedule.Unavailable().find("Windows Vista"), std::string::npos) << schedule.Unavailable();
  // A null folder is how Connect tells that there is no scheduler, so callers must test for it
  // before use.
  EXPECT_EQ(Win32TaskFolder::Connect(), nullptr);
  // With no scheduler to ask, Register throws instead of returning a text.
  EXPECT_THROW(schedule.Register(StartFolder("Старт")), TError);
}

}  // namespace
}  // namespace zorvel
