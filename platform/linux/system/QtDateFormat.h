#pragma once
#include <locale.h>

#include <string>

#include "platform/linux/system/ShortDateFormat.h"
#include "settings/DateFormat.h"

namespace zorvel {

// The user's short date format: D_FMT of the LC_TIME locale ("%d.%m.%Y" for ru_RU).
class QtDateFormat : public IDateFormat {
 public:
  QtDateFormat();  // the locale the environment names (LC_ALL, LC_TIME, LANG)
  explicit QtDateFormat(const std::string& localeName);
  ~QtDateFormat() override;
  QtDateFormat(const QtDateFormat&) = delete;
  QtDateFormat& operator=(const QtDateFormat&) = delete;

  std::string DateToText(const TDate& date) override;
  std::optional<TDate> TextToDate(const std::string& text) override;

 private:
  locale_t locale_;
  TShortDateFormat format_;
};

}  // namespace zorvel
