#pragma once
#include <string>

namespace zorvel {

// The locale's weekday and month names, in system text, exactly as the locale gives them.
class ILocaleNames {
 public:
  virtual ~ILocaleNames() = default;
  virtual std::string FullDayName(int weekday) = 0;   // 1 = Sunday .. 7 = Saturday
  virtual std::string ShortDayName(int weekday) = 0;  // 1 = Sunday .. 7 = Saturday
  virtual std::string FullMonthName(int month) = 0;   // 1 = January .. 12, nominative
  virtual std::string ShortMonthName(int month) = 0;  // 1 = January .. 12
};

}  // namespace zorvel
