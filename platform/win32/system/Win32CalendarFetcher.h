#pragma once
#include "calendars/CalendarFetcher.h"

namespace zorvel {

// WinHTTP, synchronous: the system's proxy settings (automatic where the system has them),
// its TLS and its certificate stores.
class Win32CalendarFetcher : public ICalendarFetcher {
 public:
  Win32CalendarFetcher() = default;
  TFetchResult Fetch(const TFetchRequest& request) override;
};

}  // namespace zorvel
