#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Error.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32DailySchedule.h"
#include "platform/win32/system/Win32RefreshTask.h"
#include "platform/win32/system/Win32Strings.h"
#include "tests/platform_win32/Win32TaskXml.h"

namespace zorvel {
namespace {

using TTexts = std::map<std::wstring, std::vector<std::wstring>>;

std::wstring Text(const TTexts& texts, const std::wstring& path) {
  const auto found = texts.find(path);
  return found != texts.end() && found->second.size() == 1 ? found->second[0] : L"<" + path + L" missing>";
}

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// A start folder of this run alone (the scheduler's folder is the user's, shared by runs).
std::string StartFolder(const char* leaf) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  return WideToSystem(temp) + "zorvel-schedule-" + std::to_string(GetCurrentProcessId()) + "\\" + leaf;
}

std::wstring StoreFile(const std::wstring& name) {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  return std::wstring(system) + L"\\Tasks\\" + name;
}

void ExpectTriggersActionAndPrincipal(const TTexts& texts, const std::wstring& user, const std::wstring& program,
                                      const std::wstring& folder, const std::wstring& firstDay) {
  EXPECT_EQ(Text(texts, L"Task/Triggers/LogonTrigger/UserId"), user);
  EXPECT_EQ(Text(texts, L"Task/Triggers/CalendarTrigger/StartBoundary"), firstDay + L"T00:00:30");
  EXPECT_EQ(Text(texts, L"Task/Triggers/CalendarTrigger/ScheduleByDay/DaysInterval"), L"1");
  EXPECT_EQ(Text(texts, L"Task/Triggers/SessionStateChangeTrigger/StateChange"), L"SessionUnlock");
  EXPECT_EQ(Text(texts, L"Task/Triggers/SessionStateChangeTrigger/UserId"), user);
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
  EXPECT_EQ(Text(texts, L"Task/Settings/DisallowStartIfOnBatteries"), L"false");
  EXPECT_EQ(Text(texts, L"Task/Settings/StopIfGoingOnBatteries"), L"false");
  EXPECT_EQ(Text(texts, L"Task/Settings/StartWhenAvailable"), L"true");
  EXPECT_EQ(Text(texts, L"Task/Settings/ExecutionTimeLimit"), L"PT5M");
}

TEST(Win32RefreshTask, NameTellsFoldersAndUsersApartButNotTheCaseOfTheirLetters) {
  const std::wstring name = RefreshTaskName(L"PC\\anna", L"C:\\Календарь");
  EXPECT_EQ(name.rfind(Utf8ToWide("Зорвель — "), 0), 0u) << WideToUtf8(name);
  EXPECT_EQ(name.size(), Utf8ToWide("Зорвель — ").size() + 8);
  EXPECT_EQ(RefreshTaskName(L"pc\\ANNA", L"c:\\календарь\\"), name);
  EXPECT_NE(RefreshTaskName(L"PC\\anna", L"C:\\Календарь 2"), name);
  EXPECT_NE(RefreshTaskName(L"PC\\boris", L"C:\\Календарь"), name);
}

// Characters XML reserves, in a folder name, reach the task as they are.
TEST(Win32RefreshTask, DefinitionHoldsTheFourTriggersTheActionAndTheSettings) {
  const TRefreshTaskPlan plan{L"C:\\Program Files\\Зорвель\\zorvel.exe", L"C:\\Дом & работа\\O'Neil", L"PC\\anna",
                              L"2026-12-16"};
  const TTexts texts = XmlTextsByPath(RefreshTaskXml(plan));
  ASSERT_FALSE(texts.empty()) << "not XML";
  ExpectTriggersActionAndPrincipal(texts, plan.UserId, plan.Program, plan.StartDirectory, plan.FirstDay);
  ExpectSettings(texts);
  EXPECT_EQ(Text(texts, L"Task/RegistrationInfo/Author"), L"PC\\anna");
}

struct ScheduleTest : testing::Test {
  TComApartment com;
  Win32DailySchedule schedule;
  std::wstring user = CurrentUserId();
};

TEST_F(ScheduleTest, RegisteredTaskIsInTheStoreUntilRemoved) {
  ASSERT_EQ(schedule.Unavailable(), "");
  const std::string folder = StartFolder("Старт");
  const std::wstring name = RefreshTaskName(user, SystemToWide(folder));
  EXPECT_FALSE(schedule.IsRegistered(folder));

  EXPECT_EQ(schedule.Register(folder), "");
  EXPECT_TRUE(schedule.IsRegistered(folder));
  EXPECT_EQ(schedule.Register(folder), "");  // ticked again from another window: replaced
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
  schedule.Unregister(folder);
  EXPECT_EQ(stored.at(L"Task/Triggers/LogonTrigger/UserId").size(), 1u);
  EXPECT_EQ(stored.at(L"Task/Triggers/EventTrigger/Subscription").size(), 1u);
}

// Wine 8's task folder cannot list its tasks (GetTasks answers "not implemented").
TEST_F(ScheduleTest, UnregisterAllRemovesThisUsersTasksOfOursOnly) {
  if (RunsUnderWine()) GTEST_SKIP() << "Wine's task folder lists no tasks";
  const std::string first = StartFolder("Первая");
  const std::string second = StartFolder("Вторая");
  schedule.Register(first);
  schedule.Register(second);
  std::unique_ptr<Win32TaskFolder> tasks = Win32TaskFolder::Connect();
  const std::wstring othersName = RefreshTaskName(L"OTHERPC\\boris", L"C:\\Календарь");
  const std::wstring foreignName = L"zorvel-test-foreign-" + std::to_wstring(GetCurrentProcessId());
  tasks->Register(othersName, RefreshTaskXml({L"C:\\zorvel.exe", L"C:\\Календарь", L"OTHERPC\\boris", L"2026-12-16"}));
  tasks->Register(foreignName, RefreshTaskXml({L"C:\\zorvel.exe", L"C:\\Календарь", user, L"2026-12-16"}));

  EXPECT_EQ(schedule.UnregisterAll(), 2);
  EXPECT_FALSE(schedule.IsRegistered(first));
  EXPECT_FALSE(schedule.IsRegistered(second));
  EXPECT_TRUE(tasks->Exists(othersName));
  EXPECT_TRUE(tasks->Exists(foreignName));
  tasks->Delete(othersName);
  tasks->Delete(foreignName);
}

// Runs in its own test entry, with wine told not to load the scheduler's library, as on
// a system older than Vista.
TEST(WithoutScheduler, ItemIsGreyedWithTheReasonAndNothingIsAsked) {
  if (std::getenv("ZORVEL_TEST_WITHOUT_TASKSCHD") == nullptr) GTEST_SKIP() << "needs taskschd.dll disabled";
  TComApartment com;
  Win32DailySchedule schedule;
  EXPECT_NE(schedule.Unavailable().find("Windows Vista"), std::string::npos) << schedule.Unavailable();
  EXPECT_EQ(Win32TaskFolder::Connect(), nullptr);
  EXPECT_THROW(schedule.Register(StartFolder("Старт")), TError);
}

}  // namespace
}  // namespace zorvel
