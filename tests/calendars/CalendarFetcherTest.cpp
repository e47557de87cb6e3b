// Both builds' fetchers against calendar-server.py, which runs around the test on loopback.
#include "tests/calendars/CalendarFetcherTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "calendars/FetchBounds.h"

namespace zorvel {
namespace {

using TKind = TFetchResult::TKind;
using TClock = std::chrono::steady_clock;

// Both validators must match what the server sends with its calendar, quotes included, since the
// tests compare them and also send them back.
constexpr char kETag[] = "\"v1-4f2a\"";
constexpr char kLastModified[] = "Fri, 01 Jan 2027 09:00:00 GMT";

// Port("HTTP") reads ZORVEL_TEST_HTTP_PORT. An unset variable gives an empty string, because a
// std::string cannot be built from a null pointer; SetUp takes the empty HTTP port as the sign
// that no server is running.
std::string Port(const char* name) {
  const char* port = std::getenv((std::string("ZORVEL_TEST_") + name + "_PORT").c_str());
  return port ? port : "";
}

std::string Url(const char* scheme, const char* portName, const std::string& path) {
  return std::string(scheme) + "://127.0.0.1:" + Port(portName) + path;
}
std::string Http(const std::string& path) { return Url("http", "HTTP", path); }

// The test CA is set up once for the suite, before the first fixture exists, so every fetcher is
// made after it. Each test gets a fetcher of its own, as gtest builds a new fixture object for
// each.
class CalendarFetcher : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* pem = std::getenv("ZORVEL_TEST_CA_PEM");
    caTrusted_ = pem && TrustTestCa(pem);
  }
  // Runs even when nothing was trusted, so ForgetTestCa has to accept that.
  static void TearDownTestSuite() { ForgetTestCa(); }

  void SetUp() override {
    // A skip in SetUp keeps the test body from running at all.
    if (Port("HTTP").empty()) GTEST_SKIP() << "run through calendar-server.py";
  }

  // Each call overwrites seconds_, so a time check belongs right after the fetch it measures.
  TFetchResult Fetch(const std::string& url, const std::string& etag = "", const std::string& lastModified = "") {
    const auto start = TClock::now();
    TFetchResult result = fetcher_->Fetch({url, etag, lastModified});
    seconds_ = std::chrono::duration<double>(TClock::now() - start).count();
    return result;
  }

  static bool caTrusted_;
  std::unique_ptr<ICalendarFetcher> fetcher_ = MakeTestFetcher();
  double seconds_ = 0;
};
bool CalendarFetcher::caTrusted_ = false;

TEST_F(CalendarFetcher, FetchesTheBodyAndItsValidators) {
  const TFetchResult result = Fetch(Http("/calendar.ics"));
  ASSERT_EQ(result.Kind, TKind::Fetched) << result.Error;
  EXPECT_EQ(result.Body.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(result.Body.find("DTSTART;VALUE=DATE:20270101"), std::string::npos);
  // "END:VCALENDAR" and its CR LF are 15 characters, so the body must stop exactly there, with
  // nothing cut off or added.
  EXPECT_EQ(result.Body.size(), result.Body.find("END:VCALENDAR\r\n") + 15);
  EXPECT_EQ(result.ETag, kETag);
  EXPECT_EQ(result.LastModified, kLastModified);
}

// The server answers 304 only to the validators it gave, If-None-Match first.
TEST_F(CalendarFetcher, SendsTheKeptCopysValidators) {
  struct TCase {
    std::string ETag, LastModified;
    TKind Expected;
  };
  // The fourth row pairs an outdated ETag with the current date and still expects the whole
  // calendar: the ETag decides when both are sent, and the date counts only without one.
  const TCase cases[] = {
      {kETag, "", TKind::NotModified},
      {"", kLastModified, TKind::NotModified},
      {kETag, kLastModified, TKind::NotModified},
      {"\"v0-older\"", kLastModified, TKind::Fetched},
      {"", "Thu, 31 Dec 2026 09:00:00 GMT", TKind::Fetched},
  };
  for (const TCase& c : cases) {
    const TFetchResult result = Fetch(Http("/calendar.ics"), c.ETag, c.LastModified);
    EXPECT_EQ(result.Kind, c.Expected) << c.ETag << " / " << c.LastModified << ": " << result.Error;
    if (result.Kind == TKind::NotModified) {
      EXPECT_TRUE(result.Body.empty());
    }
  }
}

// Each bad answer fails with its own reason, and a quick one quickly.
TEST_F(CalendarFetcher, FailsWithTheReason) {
  struct TCase {
    std::string Url, Error;
  };
  // A forbidden scheme is reported by how it was reached: FetchBadAddressText when asked for
  // directly, FetchBadRedirectText when a redirect leads there.
  const TCase cases[] = {
      {Http("/status/404"), "HTTP 404"},
      {Http("/status/500"), "HTTP 500"},
      {Url("http", "REFUSED", "/calendar.ics"), FetchRefusedText()},
      {Http("/redirect?to=file:///etc/passwd"), FetchBadRedirectText()},
      {Http("/redirect?to=ftp://127.0.0.1:" + Port("REFUSED") + "/calendar.ics"), FetchBadRedirectText()},
      {Http("/hops/6"), FetchTooManyRedirectsText()},
      {"ftp://127.0.0.1:" + Port("REFUSED") + "/calendar.ics", FetchBadAddressText()},
      {"file:///etc/passwd", FetchBadAddressText()},
  };
  for (const TCase& c : cases) {
    const TFetchResult result = Fetch(c.Url);
    EXPECT_EQ(result.Kind, TKind::Failed) << c.Url;
    EXPECT_EQ(result.Error, c.Error) << c.Url;
    EXPECT_LT(seconds_, 5) << c.Url;
  }
}

// Together with the failing /hops/6 above, this fixes the limit at exactly five. The ETag is that
// of the calendar at the end of the chain.
TEST_F(CalendarFetcher, FollowsUpToFiveRedirects) {
  const TFetchResult result = Fetch(Http("/hops/5"));
  EXPECT_EQ(result.Kind, TKind::Fetched) << result.Error;
  EXPECT_EQ(result.ETag, kETag);
}

// The limit is on the body, not on what was sent: 16 MiB is still a calendar.
TEST_F(CalendarFetcher, CutsABodyPastSixteenMebibytes) {
  struct TCase {
    std::size_t Size;
    TKind Expected;
  };
  // The limit itself is allowed and one byte more is not: 16777216 bytes pass, 16777217 fail. A
  // failed fetch must also hand back an empty body, never the part read so far.
  const TCase cases[] = {
      {kFetchMaxBody, TKind::Fetched}, {kFetchMaxBody + 1, TKind::Failed}, {17u << 20, TKind::Failed}};
  for (const TCase& c : cases) {
    const TFetchResult result = Fetch(Http("/sized/" + std::to_string(c.Size)));
    EXPECT_EQ(result.Kind, c.Expected) << c.Size << ": " << result.Error;
    EXPECT_EQ(result.Body.size(), c.Expected == TKind::Fetched ? c.Size : 0u);
    if (c.Expected == TKind::Failed) {
      EXPECT_EQ(result.Error, FetchTooBigText());
    }
  }
}

TEST_F(CalendarFetcher, CutsAnEndlessBody) {
  const TFetchResult result = Fetch(Http("/endless"));
  EXPECT_EQ(result.Kind, TKind::Failed);
  EXPECT_EQ(result.Error, FetchTooBigText());
  // The size limit has to stop this body, so it must be reached before the deadline; the 4 seconds
  // are slack.
  EXPECT_LT(seconds_, kFetchSeconds + 4);
}

// Neither a server that never answers nor one that answers a byte at a time holds a fetch
// past its deadline.
TEST_F(CalendarFetcher, GivesUpAtTheDeadline) {
  struct TCase {
    std::string Path, Error;
  };
  // The trickle keeps sending bytes, so a timeout that restarts at each read would never end it;
  // the deadline has to cover the whole fetch. The lower bound below shows that the fetch did
  // wait, and the two texts tell no answer from an unfinished one.
  const TCase cases[] = {{"/slow-headers", FetchNoAnswerText()}, {"/trickle", FetchUnfinishedText()}};
  for (const TCase& c : cases) {
    const TFetchResult result = Fetch(Http(c.Path));
    EXPECT_EQ(result.Kind, TKind::Failed) << c.Path;
    EXPECT_EQ(result.Error, c.Error) << c.Path;
    EXPECT_GT(seconds_, kFetchSeconds - 1) << c.Path;
    EXPECT_LT(seconds_, kFetchSeconds + 4) << c.Path;
  }
}

TEST_F(CalendarFetcher, FetchesOverHttpsFromAnHttpRedirect) {
  // Without the CA both fetches would fail on the certificate and say nothing about redirects.
  if (!caTrusted_) GTEST_SKIP() << "this platform cannot trust the test CA";
  const std::string https = Url("https", "HTTPS", "/calendar.ics");
  const TFetchResult direct = Fetch(https);
  EXPECT_EQ(direct.Kind, TKind::Fetched) << direct.Error;
  const TFetchResult redirected = Fetch(Http("/redirect?to=" + https));
  EXPECT_EQ(redirected.Kind, TKind::Fetched) << redirected.Error;
  EXPECT_EQ(redirected.ETag, kETag);
}

// Needs no check of caTrusted_: this server must be refused whether or not the test CA is trusted.
TEST_F(CalendarFetcher, RefusesAnUntrustedCertificate) {
  const TFetchResult result = Fetch(Url("https", "UNTRUSTED", "/calendar.ics"));
  EXPECT_EQ(result.Kind, TKind::Failed);
  EXPECT_EQ(result.Error, FetchCertificateText());
  EXPECT_LT(seconds_, 5);
}

}  // namespace
}  // namespace zorvel
