#pragma once
#include "calendars/CalendarFetcher.h"

namespace zorvel {

// Qt Network, with the system's proxy settings and certificates. A fetch runs its own
// event loop, so it works before the application's loop runs (a refresh); it needs the
// application object to exist.
class QtCalendarFetcher : public ICalendarFetcher {
 public:
  QtCalendarFetcher() = default;
  TFetchResult Fetch(const TFetchRequest& request) override;
};

}  // namespace zorvel
