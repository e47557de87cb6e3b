#pragma once
#include <cstddef>
#include <string>

namespace zorvel {

// The bounds every fetcher keeps, and the words it fails with: a subscription is someone
// else's server, so neither build may wait on it, fill memory with it or follow it off the web.
inline constexpr int kFetchSeconds = 15;
inline constexpr std::size_t kFetchMaxBody = std::size_t{16} * 1024 * 1024;
inline constexpr int kFetchMaxRedirects = 5;

// Only the web's two schemes may be fetched or redirected to (case as the URL spells it).
inline bool IsWebScheme(const std::string& scheme) {
  std::string lower;
  for (char c : scheme) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower == "http" || lower == "https";
}

inline std::string FetchNoAnswerText() { return "Сервер не ответил за " + std::to_string(kFetchSeconds) + " с"; }
inline std::string FetchUnfinishedText() {
  return "Ответ не пришёл целиком за " + std::to_string(kFetchSeconds) + " с";
}
inline std::string FetchTooBigText() { return "Ответ больше 16 МиБ"; }
inline std::string FetchBadRedirectText() { return "Перенаправление на адрес не http/https"; }
inline std::string FetchTooManyRedirectsText() {
  return "Больше " + std::to_string(kFetchMaxRedirects) + " перенаправлений";
}
inline std::string FetchBadAddressText() { return "Адрес не http/https"; }
inline std::string FetchRefusedText() { return "Сервер не принял соединение"; }
inline std::string FetchHostUnknownText() { return "Сервер не найден"; }
inline std::string FetchCertificateText() { return "Сертификат сервера не прошёл проверку"; }
inline std::string FetchStatusText(int status) { return "HTTP " + std::to_string(status); }

}  // namespace zorvel
