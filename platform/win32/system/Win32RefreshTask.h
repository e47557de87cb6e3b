#pragma once
#include <string>

namespace zorvel {

// The Task Scheduler task that starts this program with --refresh in one start folder,
// for one user: its name and its definition in the scheduler's own XML form.
struct TRefreshTaskPlan {
  std::wstring Program;         // this program's full path
  std::wstring StartDirectory;  // the folder whose settings file the refresh reads
  std::wstring UserId;          // DOMAIN\user: the task runs for this user only
  std::wstring FirstDay;        // "2026-12-16": the daily trigger counts from this day
};

// Every task of ours begins with this (UTF-8), in the scheduler's root folder.
constexpr char kRefreshTaskPrefix[] = "Зорвель — ";

// The prefix and a short hash of the user and the folder (case ignored, as the file
// system does): two folders get two tasks, and two users of one folder never share one.
std::wstring RefreshTaskName(const std::wstring& userId, const std::wstring& startDirectory);

// The definition: at log-on, daily at 00:00:30 (run as soon as possible when the start
// was missed), at the session's unlock and after a resume from sleep; only while the
// user is logged on, on battery too, for a few minutes at most.
std::wstring RefreshTaskXml(const TRefreshTaskPlan& plan);

}  // namespace zorvel
