/*
 * Checks that libical, after UseShippedTimeZones has run once for the suite, finds zones by name
 * and applies their daylight-saving changes. One test expands a recurring event and drops its
 * excluded date; the other converts single local times. Both compare UTC strings from InUtc, so a
 * wrong offset shows up as a wrong hour.
 */
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <string>
#include <vector>

#include "platform/win32/system/Win32Libical.h"

namespace zorvel {
namespace {

// The zone comes only from its name: no VTIMEZONE, as many exports write it. The weekly
// meeting crosses the United States' change to summer time (14 March 2027), and one
// week is taken out.
constexpr char kMeeting[] =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Zorvel tests//EN\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:weekly@example.org\r\n"
    "DTSTAMP:20270101T000000Z\r\n"
    "DTSTART;TZID=America/New_York:20270302T093000\r\n"
    "DTEND;TZID=America/New_York:20270302T100000\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=5\r\n"
    "EXDATE;TZID=America/New_York:20270316T093000\r\n"
    "SUMMARY:Weekly\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class Win32LibicalTest : public testing::Test {
 protected:
  // The test's folder holds the zone files as the installed program's does.
  static void SetUpTestSuite() { UseShippedTimeZones(); }
};

// libical owns the returned text and reuses its buffers, so it is copied into a std::string at
// once.
std::string InUtc(icaltimetype time) {
  return icaltime_as_ical_string(icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone()));
}

bool IsExcluded(icalcomponent* event, icaltimetype occurrence) {
  for (icalproperty* exdate = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); exdate;
       exdate = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    // The event is passed along so that the date's TZID can be resolved; icaltime_compare then
    // compares the two as moments in UTC, not as clock readings.
    if (icaltime_compare(icalproperty_get_datetime_with_component(exdate, event), occurrence) == 0) return true;
  }
  return false;
}

// Each occurrence the rule gives, less the excluded ones, in UTC.
std::vector<std::string> OccurrencesInUtc(icalcomponent* event) {
  const icaltimetype start = icalcomponent_get_dtstart(event);
  const icalrecurrencetype rule = icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
  icalrecur_iterator* iterator = icalrecur_iterator_new(rule, start);
  std::vector<std::string> occurrences;
  // A null time marks the end, so the loop relies on a bounded rule, here COUNT=5. Exclusion comes
  // after the expansion: an excluded date still uses up one of the count.
  for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next);
       next = icalrecur_iterator_next(iterator)) {
    if (!IsExcluded(event, next)) occurrences.push_back(InUtc(next));
  }
  icalrecur_iterator_free(iterator);
  return occurrences;
}

TEST_F(Win32LibicalTest, ExpandsAWeeklyEventInANamedZoneAcrossTheChangeOfTime) {
  icalcomponent* calendar = icalparser_parse_string(kMeeting);
  ASSERT_NE(calendar, nullptr);
  icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
  ASSERT_NE(event, nullptr);

  const icaltimetype start = icalcomponent_get_dtstart(event);
  ASSERT_NE(start.zone, nullptr) << "America/New_York was not found in the shipped zones";
  EXPECT_STREQ(icaltimezone_get_location(const_cast<icaltimezone*>(start.zone)), "America/New_York");
  // 09:30 in New York is 14:30 UTC at UTC-5, and 13:30 from 14 March at UTC-4. Five Tuesdays from
  // 2 to 30 March, less the 16th, leave four.
  EXPECT_EQ(OccurrencesInUtc(event),
            (std::vector<std::string>{"20270302T143000Z", "20270309T143000Z", "20270323T133000Z", "20270330T133000Z"}));
  icalcomponent_free(calendar);
}

TEST_F(Win32LibicalTest, ConvertsLocalTimesOfSeveralZonesToUtc) {
  struct TCase {
    const char* zone;
    const char* local;
    const char* utc;
  };
  // Summer time applies in January in Sydney (UTC+11, so 12:00 is 01:00 UTC) and in July in Berlin
  // (UTC+2). Newfoundland's UTC-3:30 covers an offset that is not a whole hour.
  const TCase cases[] = {
      {"Europe/Moscow", "20270107T120000", "20270107T090000Z"},
      {"Europe/Berlin", "20270107T120000", "20270107T110000Z"},
      {"Europe/Berlin", "20270707T120000", "20270707T100000Z"},
      {"Australia/Sydney", "20270107T120000", "20270107T010000Z"},
      {"Australia/Sydney", "20270707T120000", "20270707T020000Z"},
      {"Canada/Newfoundland", "20270107T120000", "20270107T153000Z"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.local);
    icaltimezone* zone = icaltimezone_get_builtin_timezone(c.zone);
    ASSERT_NE(zone, nullptr);
    icaltimetype local = icaltime_from_string(c.local);
    // Attaches the zone without moving the clock reading; a time left without a zone would not be
    // shifted by InUtc.
    icaltime_set_timezone(&local, zone);
    EXPECT_EQ(InUtc(local), c.utc);
  }
}

}  // namespace
}  // namespace zorvel
