#pragma once
#include <optional>
#include <string>
#include <vector>

#include "calendars/CalendarFetcher.h"
#include "calendars/CalendarSource.h"
#include "calendars/IcsCalendar.h"
#include "settings/FileAccess.h"

namespace zorvel {

// What reading the sources reaches: files, the data folder of the kept copies, and the
// fetcher. Without a fetcher only the kept copies are read (a preview must not wait on
// the network).
struct TSourceAccess {
  IFileAccess& Files;
  std::string KeptFolder;
  ICalendarFetcher* Fetcher = nullptr;
  std::string Now;  // the local date and time of this read, as a source's LastRead
};

// One source as read: its state, and its calendar when there is one to use (a kept copy
// serves when a fetch fails).
struct TSourceReading {
  TSourceState State;
  std::optional<TIcsCalendar> Calendar;
};

// Every source of the choice, in its order. Never throws for a source: whatever goes wrong
// with one is its state's error, and the others are read all the same. A good fetch
// replaces the kept copy whole; a failed one or a 304 leaves it and it serves.
std::vector<TSourceReading> ReadSources(const TCalendarChoice& choice, const TSourceAccess& access);

// The calendars of the readings, one per source, none where a source gave nothing.
std::vector<const TIcsCalendar*> ReadCalendars(const std::vector<TSourceReading>& readings);

}  // namespace zorvel
