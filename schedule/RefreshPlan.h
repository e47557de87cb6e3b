#pragma once
#include <string>
#include <vector>

namespace zorvel {

// A time on the computer's own clock, in its time zone.
struct TTimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  bool operator==(const TTimeOfDay&) const = default;
};

// The moments the system starts the refresh at.
enum class TRefreshTrigger { LogOn, Daily, Unlock, Resume };

// What the daily refresh asks of the system's scheduler, whichever system keeps it: each
// platform writes it in its scheduler's own form and reads a registration back into it.
// A registration is ours when it would start this program file, in this folder, with
// these triggers: a program moved to another folder leaves the item unticked.
struct TRefreshPlan {
  std::string Program;         // the program file's full path, as the platform spells paths
  std::string StartDirectory;  // the folder whose settings file the refresh reads
  std::string Argument;        // the one command-line argument
  std::vector<TRefreshTrigger> Triggers;
  TTimeOfDay DailyAt;
  bool CatchUpMissedDay = false;  // a day's start missed while the computer was off runs when it is on
  int TimeLimitMinutes = 0;       // a refresh still running then is stopped
  bool operator==(const TRefreshPlan&) const = default;
};

TRefreshPlan RefreshPlanFor(const std::string& program, const std::string& startDirectory);

// Whether a registration read back from the system starts as the plan asks: the same
// program file in the same folder, as the system compares paths, and the rest alike.
using TSamePath = bool (*)(const std::string& a, const std::string& b);
bool StartsAsPlanned(const TRefreshPlan& registered, const TRefreshPlan& plan, TSamePath samePath);

bool HasTrigger(const TRefreshPlan& plan, TRefreshTrigger trigger);

// "00:00:30".
std::string TimeOfDayText(TTimeOfDay time);

// The plan in one line, for a scheduler's store that keeps a task's description but not
// what it starts: read back, it tells whether the registration is still this plan.
std::string RefreshPlanRecord(const TRefreshPlan& plan);

}  // namespace zorvel
