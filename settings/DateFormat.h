#pragma once
#include <optional>
#include <string>

#include "render/MonthModel.h"

namespace zorvel {

// The user's short date format (system text both ways).
class IDateFormat {
 public:
  virtual ~IDateFormat() = default;
  virtual std::string DateToText(const TDate& date) = 0;
  // The format's order of day, month and year and its separator; leading blanks are
  // skipped and the whole text has to form a valid date, else nothing.
  virtual std::optional<TDate> TextToDate(const std::string& text) = 0;
};

}  // namespace zorvel
