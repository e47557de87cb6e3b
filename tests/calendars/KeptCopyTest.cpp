/*
 * Checks which locations count as addresses, how an address becomes the names of its two kept
 * files, and how the validators stored beside a copy are written and read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "calendars/KeptCopy.h"

namespace zorvel {
namespace {

TEST(KeptCopy, LocationsThatAreAddresses) {
  struct Case {
    const char* location;
    bool address;
    const char* fetched;
  };
  // The scheme is matched in any letter case, and webcal is the one that gets rewritten. Other
  // locations, paths included, come back from FetchAddress unchanged.
  const Case cases[] = {
      {"https://example.org/ru.ics", true, "https://example.org/ru.ics"},
      {"HTTP://example.org/a.ics", true, "HTTP://example.org/a.ics"},
      {"webcal://example.org/a.ics", true, "https://example.org/a.ics"},
      {"Webcal://example.org/a.ics", true, "https://example.org/a.ics"},
      {"/home/user/праздники.ics", false, "/home/user/праздники.ics"},
      {"C:\\Users\\a.ics", false, "C:\\Users\\a.ics"},
      {"ftp://example.org/a.ics", false, "ftp://example.org/a.ics"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCalendarAddress(c.location), c.address) << c.location;
    EXPECT_EQ(FetchAddress(c.location), c.fetched) << c.location;
  }
}

// A name of the data folder's own, whatever the address holds.
TEST(KeptCopy, NamesComeFromAHashOfTheAddress) {
  // regex_match must match the whole name, so no slash, colon or dot from the address can slip in.
  const std::regex name("calendar-[0-9a-f]{16}\\.(ics|txt)");
  for (const char* address : {"https://example.org/../../etc/passwd", "https://e.org/a?b=c/d\\e:f*g|h",
                              "https://e.org/"
                              "\xD0\x9A"}) {
    const TKeptCopyNames names = KeptCopyNames(address);
    EXPECT_TRUE(std::regex_match(names.Text, name)) << names.Text;
    EXPECT_TRUE(std::regex_match(names.Validators, name)) << names.Validators;
    // "calendar-" is 9 characters and the hash 16, so the first 25 tie both files to one address.
    EXPECT_EQ(names.Text.substr(0, 25), names.Validators.substr(0, 25));
  }
  EXPECT_NE(KeptCopyNames("https://e.org/a.ics").Text, KeptCopyNames("https://e.org/b.ics").Text);
  // webcal is https: one copy for both spellings.
  EXPECT_EQ(KeptCopyNames("webcal://e.org/a.ics").Text, KeptCopyNames("https://e.org/a.ics").Text);
}

TEST(KeptCopy, ValidatorsRoundTrip) {
  const TKeptValidators validators{"\"33a64df5\"", "Wed, 21 Oct 2026 07:28:00 GMT", "01.01.2027 09:00"};
  EXPECT_EQ(ReadKeptValidators(WriteKeptValidators(validators)), validators);
  // Each value takes one line, even an empty one. Line breaks inside a value are dropped, or the
  // values after it would shift.
  EXPECT_EQ(WriteKeptValidators({"a\r\nb", "", "c"}), "ab\r\n\r\nc\r\n");
  EXPECT_EQ(ReadKeptValidators(""), TKeptValidators{});
}

}  // namespace
}  // namespace zorvel
