// ALTMON_n and ABALTMON_n are GNU extensions.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include "platform/linux/system/QtLocaleNames.h"

#include <iconv.h>
#include <langinfo.h>

#include <cstring>
#include <vector>

namespace zorvel {
namespace {

locale_t OpenTimeLocale(const char* name) {
  locale_t locale = newlocale(LC_TIME_MASK, name, locale_t(0));
  if (locale == locale_t(0)) locale = newlocale(LC_TIME_MASK, "C", locale_t(0));
  return locale;
}

bool InRange(int value, int count) { return value >= 1 && value <= count; }

// Names of a locale in another encoding (ru_RU.KOI8-R, say) would otherwise reach the
// renderer as bytes that are not UTF-8.
std::string ToUtf8(const std::string& text, const char* codeset) {
  if (text.empty() || codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0) return text;
  iconv_t converter = iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return text;
  std::vector<char> in(text.begin(), text.end());
  std::vector<char> out(text.size() * 4 + 4);
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size();
  size_t outLeft = out.size();
  size_t converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<size_t>(-1)) return text;
  return std::string(out.data(), out.size() - outLeft);
}

// Full month names must be nominative ("декабрь"); glibc's MON_n are genitive in the
// languages that decline them ("декабря").
#if defined(ALTMON_1)
constexpr nl_item kFullMonth1 = ALTMON_1;
constexpr nl_item kShortMonth1 = _NL_ABALTMON_1;
#else
constexpr nl_item kFullMonth1 = MON_1;
constexpr nl_item kShortMonth1 = ABMON_1;
#endif

}  // namespace

QtLocaleNames::QtLocaleNames() : locale_(OpenTimeLocale("")) {}

QtLocaleNames::QtLocaleNames(const std::string& localeName) : locale_(OpenTimeLocale(localeName.c_str())) {}

QtLocaleNames::~QtLocaleNames() {
  if (locale_ != locale_t(0)) freelocale(locale_);
}

std::string QtLocaleNames::Item(nl_item item) const {
  if (locale_ == locale_t(0)) return {};
  return ToUtf8(nl_langinfo_l(item, locale_), nl_langinfo_l(CODESET, locale_));
}

// DAY_1 and ABDAY_1 are Sunday, as our weekday numbers are.
std::string QtLocaleNames::FullDayName(int weekday) {
  return InRange(weekday, 7) ? Item(DAY_1 + weekday - 1) : std::string();
}

std::string QtLocaleNames::ShortDayName(int weekday) {
  return InRange(weekday, 7) ? Item(ABDAY_1 + weekday - 1) : std::string();
}

std::string QtLocaleNames::FullMonthName(int month) {
  if (!InRange(month, 12)) return {};
  std::string name = Item(kFullMonth1 + month - 1);
  return name.empty() ? Item(MON_1 + month - 1) : name;
}

std::string QtLocaleNames::ShortMonthName(int month) {
  if (!InRange(month, 12)) return {};
  std::string name = Item(kShortMonth1 + month - 1);
  return name.empty() ? Item(ABMON_1 + month - 1) : name;
}

}  // namespace zorvel
