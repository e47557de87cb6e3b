#include "settings/StoredDate.h"

#include <vector>

#include "settings/DateDigits.h"

namespace zorvel {
namespace {

// A short date format as a picture: D, M and Y are the fields, anything else is matched
// as it stands.
struct TDatePicture {
  const char* Fields;
  bool Accepted;  // false: only consulted to tell that a text reads two ways
};

constexpr TDatePicture kPictures[] = {
    {"D.M.Y", true},   // Russian, German, Polish, Czech, Finnish, Turkish…
    {"D/M/Y", true},   // French, British, Spanish, Italian…
    {"D-M-Y", true},   // Dutch
    {"Y-M-D", true},   // ISO 8601
    {"M/D/Y", false},  // American and C: makes "01/02/2000" read two ways
};

std::optional<TDate> ReadByPicture(const char* fields, const std::string& text, int pivotYear) {
  TDate date;
  size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string::npos) return std::nullopt;
  const bool yearFirst = fields[0] == 'Y';
  for (const char* f = fields; *f; ++f) {
    if (*f != 'D' && *f != 'M' && *f != 'Y') {
      if (pos >= text.size() || text[pos] != *f) return std::nullopt;
      ++pos;
      continue;
    }
    size_t digits = 0;
    const std::optional<int> number = ReadDigits(text, pos, *f == 'Y' ? 4 : 2, digits);
    if (!number) return std::nullopt;
    if (*f == 'Y') {
      // ISO years have all four digits; elsewhere two widen, and three are no year.
      if (digits == 4)
        date.Year = *number;
      else if (digits == 2 && !yearFirst)
        date.Year = WidenYear(*number, pivotYear);
      else
        return std::nullopt;
    } else {
      (*f == 'D' ? date.Day : date.Month) = *number;
    }
  }
  if (pos != text.size()) return std::nullopt;
  if (date.Year < 1 || date.Month < 1 || date.Month > 12) return std::nullopt;
  if (date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month)) return std::nullopt;
  return date;
}

std::optional<TDate> ReadInKnownFormats(const std::string& text, int pivotYear) {
  std::optional<TDate> accepted;
  std::vector<TDate> readings;
  for (const TDatePicture& picture : kPictures) {
    const std::optional<TDate> date = ReadByPicture(picture.Fields, text, pivotYear);
    if (!date) continue;
    readings.push_back(*date);
    if (picture.Accepted && !accepted) accepted = date;
  }
  for (const TDate& reading : readings)
    if (reading != readings.front()) return std::nullopt;
  return accepted;
}

}  // namespace

std::optional<TDate> ReadStoredDate(IDateFormat& format, const std::string& text, const TDate& today) {
  if (std::optional<TDate> date = format.TextToDate(text)) return date;
  return ReadInKnownFormats(text, today.Year);
}

}  // namespace zorvel
