#include "schedule/RefreshPlan.h"

#include <cstdio>

namespace zorvel {
namespace {

// Half a minute after midnight: a scheduler that starts a little early, or a clock a
// little behind the one that set the date, still finds the new day.
constexpr TTimeOfDay kDailyAt{0, 0, 30};
// A refresh takes a second or two; one that hangs on a desktop that does not answer
// must not stay until the next day.
constexpr int kTimeLimitMinutes = 5;
constexpr char kArgument[] = "--refresh";

const char* TriggerWord(TRefreshTrigger trigger) {
  switch (trigger) {
    case TRefreshTrigger::LogOn:
      return "logon";
    case TRefreshTrigger::Daily:
      return "daily";
    case TRefreshTrigger::Unlock:
      return "unlock";
    case TRefreshTrigger::Resume:
      return "resume";
  }
  return "?";
}

}  // namespace

TRefreshPlan RefreshPlanFor(const std::string& program, const std::string& startDirectory) {
  return {program,
          startDirectory,
          kArgument,
          {TRefreshTrigger::LogOn, TRefreshTrigger::Daily, TRefreshTrigger::Unlock, TRefreshTrigger::Resume},
          kDailyAt,
          true,
          kTimeLimitMinutes};
}

bool StartsAsPlanned(const TRefreshPlan& registered, const TRefreshPlan& plan, TSamePath samePath) {
  TRefreshPlan asPlanned = registered;
  if (samePath(registered.Program, plan.Program)) asPlanned.Program = plan.Program;
  if (samePath(registered.StartDirectory, plan.StartDirectory)) asPlanned.StartDirectory = plan.StartDirectory;
  return asPlanned == plan;
}

bool HasTrigger(const TRefreshPlan& plan, TRefreshTrigger trigger) {
  for (const TRefreshTrigger held : plan.Triggers)
    if (held == trigger) return true;
  return false;
}

std::string TimeOfDayText(TTimeOfDay time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.Hour, time.Minute, time.Second);
  return text;
}

std::string RefreshPlanRecord(const TRefreshPlan& plan) {
  std::string triggers;
  for (const TRefreshTrigger trigger : plan.Triggers)
    triggers += std::string(triggers.empty() ? "" : ",") + TriggerWord(trigger);
  return "program=" + plan.Program + "|argument=" + plan.Argument + "|folder=" + plan.StartDirectory +
         "|triggers=" + triggers + "|daily=" + TimeOfDayText(plan.DailyAt) +
         "|catch-up=" + (plan.CatchUpMissedDay ? "1" : "0") + "|limit=" + std::to_string(plan.TimeLimitMinutes) + "min";
}

}  // namespace zorvel
