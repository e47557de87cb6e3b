// What each build's fetcher test gives the shared cases.
#pragma once
#include <memory>
#include <string>

#include "calendars/CalendarFetcher.h"

namespace zorvel {

std::unique_ptr<ICalendarFetcher> MakeTestFetcher();

// The test server's CA (PEM text) trusted by this process only, as the platform trusts a
// root; false when the platform cannot.
bool TrustTestCa(const std::string& pem);
void ForgetTestCa();

}  // namespace zorvel
