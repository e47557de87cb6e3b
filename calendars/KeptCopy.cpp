/*
 * Names the two files of a subscription's kept copy and converts its validators to and from text;
 * it works on strings alone and opens no file. File names are hashed from the address as fetched,
 * so the webcal and https spellings of one address share a copy.
 */
#include "calendars/KeptCopy.h"

#include <cctype>
#include <vector>

#include "base/ShortHash.h"

namespace zorvel {
namespace {

// The scheme must be given in lower case; the location may use any.
bool HasScheme(const std::string& location, const std::string& scheme) {
  if (location.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(location[i])) != scheme[i]) return false;
  }
  return true;
}

// A line break inside a value would shift the values after it when they are read back by position.
std::string OnOneLine(std::string value) {
  std::string line;
  for (char c : value) {
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

}  // namespace

bool IsCalendarAddress(const std::string& location) {
  return HasScheme(location, "http://") || HasScheme(location, "https://") || HasScheme(location, "webcal://");
}

std::string FetchAddress(const std::string& location) {
  if (HasScheme(location, "webcal://")) return "https://" + location.substr(9);
  return location;
}

TKeptCopyNames KeptCopyNames(const std::string& address) {
  // 64 bits keep two of a user's addresses apart.
  const std::string stem = "calendar-" + ShortHash(FetchAddress(address));
  return {stem + ".ics", stem + ".txt"};
}

std::string WriteKeptValidators(const TKeptValidators& validators) {
  return OnOneLine(validators.ETag) + "\r\n" + OnOneLine(validators.LastModified) + "\r\n" +
         OnOneLine(validators.LastRead) + "\r\n";
}

TKeptValidators ReadKeptValidators(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size() && lines.size() < 3) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  // Short or empty text gives empty values for the missing lines: "a\r\nb" reads as a, b and an
  // empty LastRead.
  lines.resize(3);
  return {lines[0], lines[1], lines[2]};
}

}  // namespace zorvel
