/*
 * Checks the plan that RefreshPlanFor builds from a program path and a folder, and the three ways
 * it is used afterwards: compared for equality, compared with a registered plan by
 * StartsAsPlanned, and written as one line of text by RefreshPlanRecord. The tests take a fresh
 * plan, change one part of a copy and expect the difference to show. Paths are compared through a
 * function the caller passes in, so both kinds of path comparison run on any system.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "schedule/RefreshPlan.h"

namespace zorvel {
namespace {

TEST(RefreshPlan, StartsTheProgramInTheFolderAtLogOnDailyAtHalfAMinutePastMidnightUnlockAndResume) {
  const TRefreshPlan plan = RefreshPlanFor("/opt/zorvel/zorvel", "/home/anna");
  EXPECT_EQ(plan.Program, "/opt/zorvel/zorvel");
  EXPECT_EQ(plan.StartDirectory, "/home/anna");
  EXPECT_EQ(plan.Argument, "--refresh");
  // Vectors compare element by element, so the order counts too; Resume stands last, and the
  // pop_back calls further down rely on that to drop it.
  const std::vector<TRefreshTrigger> triggers{TRefreshTrigger::LogOn, TRefreshTrigger::Daily, TRefreshTrigger::Unlock,
                                              TRefreshTrigger::Resume};
  EXPECT_EQ(plan.Triggers, triggers);
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(plan.DailyAt, (TTimeOfDay{0, 0, 30}));
  EXPECT_EQ(TimeOfDayText(plan.DailyAt), "00:00:30");
  EXPECT_TRUE(plan.CatchUpMissedDay);
  EXPECT_EQ(plan.TimeLimitMinutes, 5);
}

TEST(RefreshPlan, TimeOfDayIsWrittenWithTwoDigitsEach) {
  EXPECT_EQ(TimeOfDayText({0, 0, 30}), "00:00:30");
  EXPECT_EQ(TimeOfDayText({23, 5, 9}), "23:05:09");
}

// A program moved to another folder, or another folder, is another plan: the item then
// reads unticked.
TEST(RefreshPlan, ProgramFolderAndTriggersAllMakeThePlan) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Зорвель\\zorvel.exe", "C:\\Календарь");
  EXPECT_EQ(RefreshPlanFor("C:\\Зорвель\\zorvel.exe", "C:\\Календарь"), plan);
  EXPECT_NE(RefreshPlanFor("D:\\Зорвель\\zorvel.exe", "C:\\Календарь"), plan);
  EXPECT_NE(RefreshPlanFor("C:\\Зорвель\\zorvel.exe", "C:\\Календарь 2"), plan);
  TRefreshPlan noUnlock = plan;
  noUnlock.Triggers.pop_back();
  EXPECT_NE(noUnlock, plan);
  EXPECT_FALSE(HasTrigger(noUnlock, TRefreshTrigger::Resume));
  EXPECT_TRUE(HasTrigger(noUnlock, TRefreshTrigger::Unlock));
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // Equal sizes, checked before, keep b[i] in range. The casts are needed because tolower is
  // undefined for negative char values, which bytes of non-ASCII letters may be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
bool SameBytes(const std::string& a, const std::string& b) { return a == b; }

TEST(RefreshPlan, RegistrationStartsAsPlannedWhenProgramFolderAndTriggersAgree) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Apps\\zorvel.exe", "C:\\Home");
  TRefreshPlan moved = plan;
  moved.Program = "D:\\Old\\zorvel.exe";
  // Differs from the plan in letter case alone, so the two cases that use it get opposite answers
  // purely from the path function passed.
  TRefreshPlan otherCase = plan;
  otherCase.Program = "c:\\apps\\ZORVEL.EXE";
  otherCase.StartDirectory = "c:\\home";
  TRefreshPlan lateTime = plan;
  lateTime.DailyAt = {0, 1, 0};
  TRefreshPlan noResume = plan;
  noResume.Triggers.pop_back();
  // Begins with the planned argument, so a comparison of the beginning alone would wrongly accept
  // it.
  TRefreshPlan otherArgument = plan;
  otherArgument.Argument = "--refresh --now";
  const struct {
    const char* what;
    TRefreshPlan registered;
    TSamePath samePath;
    bool expected;
  } cases[] = {
      {"the plan itself", plan, SameBytes, true},
      {"a moved program", moved, SameIgnoringCase, false},
      {"paths the system calls the same", otherCase, SameIgnoringCase, true},
      {"paths the system tells apart", otherCase, SameBytes, false},
      {"another time", lateTime, SameIgnoringCase, false},
      {"a trigger less", noResume, SameIgnoringCase, false},
      {"another argument", otherArgument, SameIgnoringCase, false},
  };
  for (const auto& c : cases) EXPECT_EQ(StartsAsPlanned(c.registered, plan, c.samePath), c.expected) << c.what;
}

TEST(RefreshPlan, RecordTellsEveryPartOfThePlanApart) {
  const TRefreshPlan plan = RefreshPlanFor("C:\\Зорвель\\zorvel.exe", "C:\\Календарь");
  EXPECT_EQ(RefreshPlanRecord(plan),
            "program=C:\\Зорвель\\zorvel.exe|argument=--refresh|folder=C:\\Календарь"
            "|triggers=logon,daily,unlock,resume|daily=00:00:30|catch-up=1|limit=5min");
  TRefreshPlan other = plan;
  other.DailyAt.Second = 0;
  EXPECT_NE(RefreshPlanRecord(other), RefreshPlanRecord(plan));
  // Starts again from the plan, so that the time limit is the one difference and the changed
  // second cannot hide a limit left out of the record.
  other = plan;
  other.TimeLimitMinutes = 6;
  EXPECT_NE(RefreshPlanRecord(other), RefreshPlanRecord(plan));
}

}  // namespace
}  // namespace zorvel
