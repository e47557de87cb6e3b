/*
 * Formats and parses dates by the date pattern of one locale, opened for the object's lifetime and
 * freed with it. Formatting goes through strftime_l with that pattern, while parsing is left to
 * the format object, which is also given the current year.
 */
#include "platform/linux/system/QtDateFormat.h"

#include <langinfo.h>

#include <ctime>

#include "platform/linux/system/QtClock.h"

namespace zorvel {
namespace {

// A locale that is not installed leaves the C locale, as the C library does.
locale_t OpenTimeLocale(const std::string& name) {
  locale_t locale = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
  return locale ? locale : newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
}

}  // namespace

// An empty name makes newlocale take the locale from the environment (LC_ALL, LC_TIME, LANG).
QtDateFormat::QtDateFormat() : QtDateFormat("") {}

// The pattern is read from locale_, so that member must be initialised before format_.
QtDateFormat::QtDateFormat(const std::string& localeName)
    : locale_(OpenTimeLocale(localeName)), format_(nl_langinfo_l(D_FMT, locale_)) {}

QtDateFormat::~QtDateFormat() { freelocale(locale_); }

std::string QtDateFormat::DateToText(const TDate& date) {
  std::tm time{};
  time.tm_year = date.Year - 1900;
  time.tm_mon = date.Month - 1;
  time.tm_mday = date.Day;
  char text[64];
  // Returns 0 when the text does not fit, which gives an empty string.
  const size_t length = strftime_l(text, sizeof text, format_.Pattern().c_str(), &time, locale_);
  return std::string(text, length);
}

std::optional<TDate> QtDateFormat::TextToDate(const std::string& text) {
  return format_.Parse(text, QtClock().Today().Year);
}

}  // namespace zorvel
