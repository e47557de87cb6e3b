#pragma once
#include "calendars/CalendarFetcher.h"

namespace zorvel {

// A fetcher for a build that cannot fetch yet: every subscription is read from its kept
// copy, if it has one.
class TUnsupportedFetcher : public ICalendarFetcher {
 public:
  TFetchResult Fetch(const TFetchRequest&) override {
    TFetchResult result;
    result.Error = "Подписки пока не поддерживаются";
    return result;
  }
};

}  // namespace zorvel
