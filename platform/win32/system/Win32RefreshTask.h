#pragma once
#include <string>

#include "platform/win32/system/Win32TaskFolder.h"
#include "schedule/RefreshPlan.h"

namespace zorvel {

// The Task Scheduler's spelling of the daily refresh's plan, whose paths are UTF-8: one
// task per user and start folder, in the scheduler's root folder.

// The plan's name for the user and the folder, case ignored as the file system does:
// two folders get two tasks, and two users of one folder never share one.
std::wstring RefreshTaskName(const std::wstring& userId, const std::wstring& startDirectory);

// The definition, for `userId` (DOMAIN\user) alone and only while they are logged on, on
// battery too; the daily trigger counts from `firstDay` ("2026-12-16").
std::wstring RefreshTaskXml(const TRefreshPlan& plan, const std::wstring& userId, const std::wstring& firstDay);

// Whether the stored task starts the plan's program in its folder with its triggers.
bool TaskStartsPlan(const TStoredTask& task, const TRefreshPlan& plan, const std::wstring& userId);

}  // namespace zorvel
