#pragma once
#include <functional>

#include "render/CalendarStyle.h"
#include "render/MonthModel.h"

namespace zorvel {

// The install command as the main window starts it; bound by the program to
// RunInstallCommand with the platform's services, and replaceable in tests.
using TInstallRunner = std::function<void(const TCalendarStyle& style, int weekStartCode, const TDate& today)>;

}  // namespace zorvel
