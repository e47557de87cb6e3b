#pragma once
#include "calendars/CalendarFetcher.h"

namespace zorvel {

// A machine offline: every fetch fails, and a subscription is read from its kept copy,
// if it has one.
class TOfflineFetcher : public ICalendarFetcher {
 public:
  TFetchResult Fetch(const TFetchRequest&) override {
    TFetchResult result;
    result.Error = "Сервер не отвечает";
    return result;
  }
};

}  // namespace zorvel
