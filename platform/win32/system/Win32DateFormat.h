#pragma once
#include "settings/DateFormat.h"

namespace zorvel {

// The user's short date format as the control panel sets it ("dd.MM.yyyy" for Russian).
std::string UserShortDatePattern();

// Short dates by a Windows date picture: written by the system's own formatter, read by
// the picture's order of day, month and year and its separators.
class Win32DateFormat : public IDateFormat {
 public:
  Win32DateFormat() : Win32DateFormat(UserShortDatePattern()) {}
  explicit Win32DateFormat(std::string pattern) : pattern_(std::move(pattern)) {}

  const std::string& Pattern() const { return pattern_; }
  std::string DateToText(const TDate& date) override;
  std::optional<TDate> TextToDate(const std::string& text) override;

 private:
  std::string pattern_;
};

}  // namespace zorvel
