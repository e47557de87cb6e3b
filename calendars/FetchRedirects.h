#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "calendars/CalendarFetcher.h"
#include "calendars/FetchBounds.h"

namespace zorvel {

using TFetchClock = std::chrono::steady_clock;

// One request of a fetch, redirects not followed: the platform's part.
struct THopAnswer {
  TFetchResult Result;     // what the fetch gives when this answer is the last
  std::string RedirectTo;  // a redirect's target, made absolute; empty otherwise
};
using TFetchHop = std::function<THopAnswer(const TFetchRequest& request, TFetchClock::time_point deadline)>;

inline std::string UrlScheme(const std::string& url) {
  const std::size_t colon = url.find(':');
  return colon == std::string::npos ? std::string() : url.substr(0, colon);
}

// Both builds follow redirects here rather than in their library, so that every target's
// scheme is checked, the count is the same and one deadline covers all the hops.
inline TFetchResult FetchFollowingRedirects(TFetchRequest request, const TFetchHop& hop) {
  TFetchResult failure;
  failure.Kind = TFetchResult::TKind::Failed;
  if (!IsWebScheme(UrlScheme(request.Url))) {
    failure.Error = FetchBadAddressText();
    return failure;
  }
  const TFetchClock::time_point deadline = TFetchClock::now() + std::chrono::seconds(kFetchSeconds);
  for (int redirects = 0;; ++redirects) {
    THopAnswer answer = hop(request, deadline);
    if (answer.RedirectTo.empty()) return std::move(answer.Result);
    if (!IsWebScheme(UrlScheme(answer.RedirectTo))) {
      failure.Error = FetchBadRedirectText();
      return failure;
    }
    if (redirects == kFetchMaxRedirects) {
      failure.Error = FetchTooManyRedirectsText();
      return failure;
    }
    request.Url = std::move(answer.RedirectTo);
  }
}

// The statuses that send a client elsewhere with a Location.
inline bool IsRedirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace zorvel
