#pragma once
#include <functional>
#include <string>

#include "app/InstallCommand.h"
#include "calendars/Agenda.h"
#include "calendars/CalendarFetcher.h"
#include "calendars/LocalTime.h"
#include "settings/FileAccess.h"
#include "ui/InstallRunner.h"

namespace zorvel {

// Where an install reads the calendar sources: files, the fetcher of subscriptions, and
// the data folder that keeps their last good copies (asked only when a source needs it),
// and the system's time zone.
struct TCalendarServices {
  IFileAccess& Files;
  ICalendarFetcher& Fetcher;
  std::function<std::string()> KeptFolder;
  // The system's time zone, for the local days of timed events (none: UTC).
  TLocalOffset LocalOffset;
  // For the agenda: the moment (seconds since 1970 UTC), the user's short date form, and
  // summaries (UTF-8) as system text. Without a clock or a date form there is no agenda.
  std::function<long long()> UtcNow;
  IDateFormat* Dates = nullptr;
  TToSystemText ToSystemText;
};

// The same services with the kept copies looked for in `keptFolder`.
TCalendarServices WithKeptFolder(const TCalendarServices& services, std::function<std::string()> keptFolder);

// What the sources say of today's month, and how each fared, in the choice's order.
struct TCalendarReading {
  TCalendarMarks Marks;
  TSourceStates States;
};

// Whether subscriptions are fetched, or only their kept copies read (nothing written).
enum class TSubscriptionRead { Fetch, KeptCopiesOnly };

// The sources read and the month's days marked as an install marks them.
TCalendarReading ReadCalendarMarks(const TCalendarStyle& style, const TDate& today, const TCalendarChoice& choice,
                                   TCalendarServices& calendars, TSubscriptionRead subscriptions);

// The install command as the window, the automatic start and the refresh start it: the
// sources are read, the month's days marked, then the calendar painted and installed. A
// source never stops the install; how each fared is returned. Both must outlive the runner.
TInstallRunner BindInstallCommand(TInstallContext& context, TCalendarServices& calendars);

}  // namespace zorvel
