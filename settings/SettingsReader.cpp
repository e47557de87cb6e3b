/*
 * Reads integers and texts from one position that only moves forward, so calls must follow the
 * file's order. After an integer the next text begins with the separator: "0 Arial" gives 0, then
 * " Arial".
 */
#include "settings/SettingsReader.h"

#include <charconv>

#include "settings/IoError.h"

namespace zorvel {
namespace {

constexpr char kCtrlZ = 26;
constexpr size_t kMaxTokenLength = 32;

bool ConvertInteger(const std::string& token, int& value) {
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // from_chars takes a minus but no plus, so a plus is skipped here; "+-5" is refused, as it would
  // otherwise read as -5.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  auto [end, error] = std::from_chars(first, last, value);
  // The run must convert whole and fit an int: "12x" stops early and fails.
  return error == std::errc() && end == last;
}

}  // namespace

bool TSettingsReader::AtEnd() const { return position_ >= bytes_.size() || bytes_[position_] == kCtrlZ; }

int TSettingsReader::ReadInteger() {
  while (!AtEnd() && static_cast<unsigned char>(bytes_[position_]) <= 32) ++position_;
  if (AtEnd()) return 0;
  size_t start = position_;
  while (position_ < bytes_.size() &&
         position_ - start<kMaxTokenLength&& static_cast<unsigned char>(bytes_[position_])> 32)
    ++position_;
  int value = 0;
  if (!ConvertInteger(bytes_.substr(start, position_ - start), value)) throw TIoError(kIoInvalidNumericInput);
  return value;
}

std::string TSettingsReader::ReadText() {
  size_t start = position_;
  while (!AtEnd() && bytes_[position_] != '\r' && bytes_[position_] != '\n') ++position_;
  return bytes_.substr(start, position_ - start);
}

bool TSettingsReader::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  line = ReadText();
  // Each half is optional, so CR LF counts as one break, not two.
  if (position_ < bytes_.size() && bytes_[position_] == '\r') ++position_;
  if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  return true;
}

}  // namespace zorvel
