#pragma once
#include <string>

namespace zorvel {

// One conditional request for a subscription's iCalendar text.
struct TFetchRequest {
  std::string Url;           // http or https (webcal already made https)
  std::string ETag;          // of the kept copy; empty when none
  std::string LastModified;  // of the kept copy, as the server sent it; empty when none
};

struct TFetchResult {
  enum class TKind { Fetched, NotModified, Failed };
  TKind Kind = TKind::Failed;
  std::string Body;  // Fetched: the whole response body
  std::string ETag;
  std::string LastModified;
  std::string Error;  // Failed: why, in Russian (UTF-8)
};

// Fetching is the platform's (Qt Network on Linux, WinHTTP on Windows: the system's TLS,
// certificates and proxy settings). A fetch is bounded: about 15 s in all, 16 MiB of body,
// a few redirects and only to http or https; past a bound it fails with its reason.
class ICalendarFetcher {
 public:
  virtual ~ICalendarFetcher() = default;
  virtual TFetchResult Fetch(const TFetchRequest& request) = 0;
};

}  // namespace zorvel
