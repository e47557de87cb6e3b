#pragma once
#include <langinfo.h>
#include <locale.h>

#include <string>

#include "render/LocaleNames.h"

namespace zorvel {

// Weekday and month names of the user's LC_TIME locale, in UTF-8.
class QtLocaleNames : public ILocaleNames {
 public:
  QtLocaleNames();  // the locale the environment names (LC_ALL, LC_TIME, LANG)
  // A locale that is not installed falls back to the C locale's English names.
  explicit QtLocaleNames(const std::string& localeName);
  ~QtLocaleNames() override;
  QtLocaleNames(const QtLocaleNames&) = delete;
  QtLocaleNames& operator=(const QtLocaleNames&) = delete;

  std::string FullDayName(int weekday) override;
  std::string ShortDayName(int weekday) override;
  std::string FullMonthName(int month) override;
  std::string ShortMonthName(int month) override;

 private:
  std::string Item(nl_item item) const;

  locale_t locale_;
};

}  // namespace zorvel
