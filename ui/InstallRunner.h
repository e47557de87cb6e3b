#pragma once
#include <functional>
#include <vector>

#include "calendars/CalendarSource.h"
#include "render/CalendarStyle.h"
#include "render/MonthModel.h"

namespace zorvel {

// How each calendar source fared in one install, in the choice's order.
using TSourceStates = std::vector<TSourceState>;

// The install command as the main window starts it; bound by the program to
// RunInstallCommand with the platform's services, and replaceable in tests.
using TInstallRunner = std::function<TSourceStates(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                                                   const TCalendarChoice& calendars)>;

}  // namespace zorvel
