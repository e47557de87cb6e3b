/*
 * Fetches a calendar over HTTP or HTTPS with synchronous WinHTTP calls. One session is opened per
 * fetch, and FetchFollowingRedirects is given a callback that performs a single hop in it: crack
 * the address, connect, send a conditional GET, then turn the status into a redirect target, a
 * "not modified" result, a body or a failure text. Failures travel back as values holding a
 * readable reason. The deadline handed to a hop is turned into fresh WinHTTP timeouts before the
 * request and before each piece of the body.
 */
#include "platform/win32/system/Win32CalendarFetcher.h"

// clang-format off
#include "platform/win32/system/Win32Api.h"
#include <shlwapi.h>
#include <winhttp.h>
// clang-format on

#include <algorithm>
#include <vector>

#include "calendars/FetchRedirects.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

constexpr DWORD kReadPiece = 64 * 1024;
// In wide characters, the terminating null included. A combined address that does not fit makes
// UrlCombineW fail, and RedirectTarget then falls back to the bare Location.
constexpr std::size_t kMaxUrl = 8192;

// Owns one WinHTTP handle and closes it on scope exit. Copying is deleted because two owners would
// close the same handle twice. A null handle is accepted, so callers wrap the result first and
// test get() afterwards.
class TInternetHandle {
 public:
  explicit TInternetHandle(HINTERNET handle) : handle_(handle) {}
  TInternetHandle(const TInternetHandle&) = delete;
  TInternetHandle& operator=(const TInternetHandle&) = delete;
  ~TInternetHandle() {
    if (handle_ != nullptr) WinHttpCloseHandle(handle_);
  }
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

// Windows before 8.1 knows no automatic proxy and refuses it; its default proxy is the next best.
HINTERNET OpenSession() {
  HINTERNET session =
      WinHttpOpen(L"Zorvel", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
  // When both attempts fail the caller gets null, and GetLastError then describes the second one.
  if (session != nullptr) return session;
  return WinHttpOpen(L"Zorvel", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
}

// Wraps a reason as a finished hop: the redirect target stays at its default, so what is reported
// is the failure.
THopAnswer Failure(std::string reason) {
  THopAnswer answer;
  answer.Result.Kind = TFetchResult::TKind::Failed;
  answer.Result.Error = std::move(reason);
  return answer;
}

// `answered` tells whether the response headers had already arrived. The same timeout code means
// "no answer" before that point and "unfinished" while the body is being read.
std::string ErrorText(DWORD code, bool answered) {
  switch (code) {
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // what wine's WinHTTP gives when the headers are late
      return answered ? FetchUnfinishedText() : FetchNoAnswerText();
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return FetchRefusedText();
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return FetchHostUnknownText();
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      return FetchCertificateText();
    default:
      break;
  }
  // WinHTTP's own codes have their messages in winhttp.dll and not in the system's table, hence
  // the module handle.
  const std::string text = SystemToUtf8(SystemErrorText(code, GetModuleHandleW(L"winhttp.dll")));
  return "Ошибка сети" + (text.empty() ? " (код " + std::to_string(code) + ")" : ": " + text);
}

DWORD MillisecondsLeft(TFetchClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TFetchClock::now()).count();
  // At least 1, because WinHTTP takes a timeout of 0 as "wait forever", and a negative remainder
  // cast to DWORD would become a huge wait. A deadline passed 20 ms ago thus gives 1.
  return static_cast<DWORD>(std::max<long long>(1, left));
}

// Both waits for the server: for its headers and for each piece of its body.
void SetReceiveTimeouts(HINTERNET request, TFetchClock::time_point deadline) {
  DWORD milliseconds = MillisecondsLeft(deadline);
  WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_TIMEOUT, &milliseconds, sizeof milliseconds);
  WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &milliseconds, sizeof milliseconds);
}

std::wstring QueryText(HINTERNET request, DWORD what) {
  DWORD bytes = 0;
  // Called without a buffer just to learn the size, so failing with ERROR_INSUFFICIENT_BUFFER is
  // the expected outcome. An absent header fails with another code and yields an empty string.
  WinHttpQueryHeaders(request, what, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &bytes, WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return {};
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request, what, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &bytes, WINHTTP_NO_HEADER_INDEX)) {
    return {};
  }
  // The first size counts the terminating null, the second does not. For "abc" the first call asks
  // for 8 bytes, so 4 characters are allocated; the second reports 6, and the text is cut to 3.
  text.resize(bytes / sizeof(wchar_t));
  return text;
}

DWORD QueryNumber(HINTERNET request, DWORD what, DWORD otherwise) {
  DWORD number = 0;
  DWORD bytes = sizeof number;
  const bool known = WinHttpQueryHeaders(request, what | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                                         &number, &bytes, WINHTTP_NO_HEADER_INDEX);
  return known ? number : otherwise;
}

std::string RedirectTarget(const std::string& base, const std::wstring& location) {
  std::wstring combined(kMaxUrl, L'\0');
  DWORD length = static_cast<DWORD>(combined.size());
  // Location may be relative: "b.ics" against a base ending in "/cal/a.ics" ends in "/cal/b.ics".
  // On success `length` holds the characters written without the null.
  if (FAILED(UrlCombineW(Utf8ToWide(base).c_str(), location.c_str(), combined.data(), &length, 0))) {
    return WideToUtf8(location);  // its scheme is still checked
  }
  combined.resize(length);
  return WideToUtf8(combined);
}

// WinHTTP speaks to http and https servers only; a scheme it cannot crack never reaches it.
struct TUrlParts {
  std::wstring Host, Path;
  INTERNET_PORT Port = 0;
  bool Secure = false;
};

bool CrackUrl(const std::string& url, TUrlParts& parts) {
  const std::wstring wide = Utf8ToWide(url);
  URL_COMPONENTS components{};
  components.dwStructSize = sizeof components;
  // A length of -1 with a null pointer asks for a pointer into `wide` instead of a copy. These
  // pieces are not null-terminated, so they are copied below by length while `wide` is alive.
  components.dwHostNameLength = components.dwUrlPathLength = components.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &components) || components.dwHostNameLength == 0) return false;
  parts.Host.assign(components.lpszHostName, components.dwHostNameLength);
  parts.Path.assign(components.lpszUrlPath, components.dwUrlPathLength);
  // The query is cracked apart from the path but must be sent with it: "/a.ics" and "?k=1" become
  // "/a.ics?k=1".
  parts.Path.append(components.lpszExtraInfo, components.dwExtraInfoLength);
  if (parts.Path.empty()) parts.Path = L"/";
  parts.Port = components.nPort;
  parts.Secure = components.nScheme == INTERNET_SCHEME_HTTPS;
  return true;
}

std::wstring ConditionalHeaders(const TFetchRequest& request) {
  std::wstring headers;
  // An empty validator adds no header; with both empty the request is an unconditional GET.
  if (!request.ETag.empty()) headers += L"If-None-Match: " + Utf8ToWide(request.ETag) + L"\r\n";
  if (!request.LastModified.empty()) headers += L"If-Modified-Since: " + Utf8ToWide(request.LastModified) + L"\r\n";
  return headers;
}

// Redirects are ours to follow (FetchFollowingRedirects), so WinHTTP follows none.
bool SendRequest(HINTERNET request, const TFetchRequest& fetch, TFetchClock::time_point deadline) {
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
  const int left = static_cast<int>(MillisecondsLeft(deadline));
  WinHttpSetTimeouts(request, left, left, left, left);
  // WinHttpSetTimeouts covers resolving, connecting, sending and receiving; the wait for the
  // response headers is a separate option, set here.
  SetReceiveTimeouts(request, deadline);
  const std::wstring headers = ConditionalHeaders(fetch);
  return WinHttpSendRequest(request, headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                            static_cast<DWORD>(-1L), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
         WinHttpReceiveResponse(request, nullptr);
}

TFetchResult Validated(HINTERNET request, TFetchResult::TKind kind) {
  TFetchResult result;
  result.Kind = kind;
  result.ETag = WideToUtf8(QueryText(request, WINHTTP_QUERY_ETAG));
  result.LastModified = WideToUtf8(QueryText(request, WINHTTP_QUERY_LAST_MODIFIED));
  return result;
}

// Read as it comes, never more than one byte past the bound. Asking what has arrived first
// keeps a read from waiting to fill its whole piece, which a trickling server would never do.
THopAnswer ReadBody(HINTERNET request, TFetchClock::time_point deadline) {
  // An early refusal for a declared length. A missing length reads as 0 and passes, so the loop
  // below still enforces the bound.
  if (QueryNumber(request, WINHTTP_QUERY_CONTENT_LENGTH, 0) > kFetchMaxBody) return Failure(FetchTooBigText());
  THopAnswer answer;
  answer.Result = Validated(request, TFetchResult::TKind::Fetched);
  std::string& body = answer.Result.Body;
  std::vector<char> piece(kReadPiece);
  for (;;) {
    // Receive timeouts restart with each wait, so a server sending a few bytes at a time would
    // never trip them; this check ends such a download.
    if (TFetchClock::now() >= deadline) return Failure(FetchUnfinishedText());
    SetReceiveTimeouts(request, deadline);
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request, &available)) return Failure(ErrorText(GetLastError(), true));
    // At least 1 here, since a longer body has already been refused. With the body exactly at the
    // bound, room is 1, and one more byte proves it too big.
    const std::size_t room = kFetchMaxBody + 1 - body.size();
    // With 1000 bytes waiting, 1000 are asked for. With none waiting, 1 is still asked for, so
    // that a read of 0 bytes can only mean the end of the body.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>({piece.size(), room, std::max<DWORD>(available, 1)}));
    DWORD read = 0;
    if (!WinHttpReadData(request, piece.data(), wanted, &read)) return Failure(ErrorText(GetLastError(), true));
    if (read == 0) return answer;
    body.append(piece.data(), read);
    if (body.size() > kFetchMaxBody) return Failure(FetchTooBigText());
  }
}

THopAnswer FetchHop(HINTERNET session, const TFetchRequest& fetch, TFetchClock::time_point deadline) {
  TUrlParts parts;
  if (!CrackUrl(fetch.Url, parts)) return Failure(FetchBadAddressText());
  const TInternetHandle connection(WinHttpConnect(session, parts.Host.c_str(), parts.Port, 0));
  if (connection.get() == nullptr) return Failure(ErrorText(GetLastError(), false));
  // Declared after the connection, so it is closed before it.
  const TInternetHandle request(WinHttpOpenRequest(connection.get(), L"GET", parts.Path.c_str(), nullptr,
                                                   WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                   parts.Secure ? WINHTTP_FLAG_SECURE : 0));
  if (request.get() == nullptr) return Failure(ErrorText(GetLastError(), false));
  if (!SendRequest(request.get(), fetch, deadline)) return Failure(ErrorText(GetLastError(), false));
  const DWORD status = QueryNumber(request.get(), WINHTTP_QUERY_STATUS_CODE, 0);
  const std::wstring location = QueryText(request.get(), WINHTTP_QUERY_LOCATION);
  // A redirect status without a Location is not followed and goes on to the status checks below.
  if (IsRedirectStatus(static_cast<int>(status)) && !location.empty()) {
    return {{}, RedirectTarget(fetch.Url, location)};
  }
  // Tested before the general range check, which would turn 304 into a failure. An unreadable
  // status is 0 and fails there.
  if (status == 304) return {Validated(request.get(), TFetchResult::TKind::NotModified), {}};
  if (status < 200 || status >= 300) return Failure(FetchStatusText(static_cast<int>(status)));
  return ReadBody(request.get(), deadline);
}

}  // namespace

TFetchResult Win32CalendarFetcher::Fetch(const TFetchRequest& request) {
  const TInternetHandle session(OpenSession());
  if (session.get() == nullptr) {
    TFetchResult result;
    result.Error = ErrorText(GetLastError(), false);
    return result;
  }
  // The session is captured by reference and outlives the call, so all hops share it.
  return FetchFollowingRedirects(request, [&session](const TFetchRequest& hop, TFetchClock::time_point deadline) {
    return FetchHop(session.get(), hop, deadline);
  });
}

}  // namespace zorvel
