#pragma once
#include <optional>
#include <string>

#include "render/MonthModel.h"

namespace zorvel {

// A short date format as strftime spells it (the locale's D_FMT), reduced to what dates
// are written and read back with: day, month and year fields and the literal text
// between them.
class TShortDateFormat {
 public:
  // A format holding anything beyond %d %e %m %Y %y (%D and %F expanded) and literals,
  // or lacking one of day, month and year, falls back to "%d.%m.%Y": the settings file
  // must stay readable whatever the locale offers.
  explicit TShortDateFormat(const std::string& strftimeFormat);

  const std::string& Pattern() const { return pattern_; }

  // The fields in the format's order, numbers in place of the fields and every literal
  // matched exactly; blanks before a number are skipped. A year of one or two digits
  // lies within 50 years of `pivotYear`. Nothing unless the whole text is a valid date.
  std::optional<TDate> Parse(const std::string& text, int pivotYear) const;

 private:
  std::string pattern_;
};

}  // namespace zorvel
