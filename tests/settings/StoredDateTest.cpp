#include <gtest/gtest.h>

#include "settings/AutoRun.h"
#include "settings/StoredDate.h"

namespace zorvel {
namespace {

// A user's format that reads only the text `Known`, when there is one, as `Date`.
struct TOneDateFormat : IDateFormat {
  std::optional<std::string> Known;
  TDate Date;
  std::string DateToText(const TDate&) override { return Known.value_or(""); }
  std::optional<TDate> TextToDate(const std::string& text) override {
    if (text == Known) return Date;
    return std::nullopt;
  }
};

TEST(StoredDate, ATextTheUsersFormatCannotReadIsReadInTheFormatsTheProgramMayHaveWritten) {
  const TDate today{2026, 12, 16};
  struct Case {
    const char* text;
    std::optional<TDate> date;
  };
  const Case cases[] = {
      {"01.01.2000", TDate{2000, 1, 1}},      // Russian, read under C.UTF-8
      {"  15.12.2026", TDate{2026, 12, 15}},  // blanks before it, as the reader leaves none
      {"3.4.2026", TDate{2026, 4, 3}},        // day first, one digit each
      {"14/12/2026", TDate{2026, 12, 14}},    // French: month first cannot read it
      {"14/12/26", TDate{2026, 12, 14}},      // British, two-digit year
      {"14-12-76", TDate{2076, 12, 14}},      // Dutch, a year within 50 of today's
      {"14-12-77", TDate{1977, 12, 14}},
      {"2026-12-14", TDate{2026, 12, 14}},  // ISO 8601
      {"01/02/2026", std::nullopt},         // 1 February in Paris, 2 January in Chicago
      {"12/31/2026", std::nullopt},         // month first only: not a format of ours
      {"31.02.2026", std::nullopt},
      {"14.12.2026 г.", std::nullopt},
      {"14.12/2026", std::nullopt},
      {"26-12-14", TDate{2014, 12, 26}},  // Dutch: a year first has all four digits
      {"14.12.202", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    TOneDateFormat none;
    EXPECT_EQ(ReadStoredDate(none, c.text, today), c.date) << c.text;
  }
}

TEST(StoredDate, TheUsersOwnFormatComesFirst) {
  // An American user's "01/02/2026" is 2 January, although other formats read it two ways.
  TOneDateFormat american;
  american.Known = "01/02/2026";
  american.Date = {2026, 1, 2};
  EXPECT_EQ(ReadStoredDate(american, "01/02/2026", {2026, 12, 16}), (TDate{2026, 1, 2}));
}

// The automatic install and the scheduler's refresh read the date alike; an unreadable one
// never stops an unattended start, and makes both install.
TEST(StoredDate, TheAutomaticInstallAndTheRefreshDecideOnTheSameReading) {
  const TDate today{2026, 12, 16};
  struct Case {
    const char* text;
    bool autoInstall;
    bool refresh;
  };
  const Case cases[] = {
      {"16.12.2026", true, false},
      {"15.12.2026", true, true},
      {"17.12.2026", false, false},
      {"2026-12-17", false, false},
      {"01/02/2027", true, true},  // unreadable: counts as today for the start
      {"", true, true},
      {"jamais", true, true},
  };
  for (const Case& c : cases) {
    TOneDateFormat none;
    EXPECT_EQ(IsAutoInstallDue(none, c.text, today), c.autoInstall) << c.text;
    EXPECT_EQ(IsRefreshDue(none, c.text, today), c.refresh) << c.text;
  }
}

}  // namespace
}  // namespace zorvel
