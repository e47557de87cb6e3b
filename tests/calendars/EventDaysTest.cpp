/*
 * Checks which days of a month are marked for events, after time zones, recurrence rules,
 * exclusions and moved occurrences have been applied. EventDaysOf takes event text through
 * CalendarText, ReadIcsCalendar and MonthEventDays, then lists the marked days for comparison. The
 * viewer's offset is passed in with each call, so the same event can be seen from several places
 * without touching the system's zone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendars/MonthMarks.h"
#include "tests/calendars/CalendarText.h"

namespace zorvel {
namespace {

using ::testing::ElementsAreArray;

// New York's rules under a name the zone database does not know, as Outlook writes them:
// only the file can say what it means.
const std::string kEastern =
    "BEGIN:VTIMEZONE\nTZID:Eastern Standard Time\n"
    "BEGIN:DAYLIGHT\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\nTZNAME:EDT\nDTSTART:19700308T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\nTZNAME:EST\nDTSTART:19701101T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:STANDARD\nEND:VTIMEZONE\n";

// Offsets are seconds east of UTC, so places to the west, such as New York, are negative.
constexpr long long kMoscow = 3 * 3600;  // no summer time since 2014
constexpr long long kUtc = 0;

// The result is indexed by the day of the month and read up to 31 in every month, so a mark past
// the end of a short month would show up as an extra day.
std::vector<int> EventDaysOf(const std::string& components, const TLocalOffset& local, int year, int month,
                             TSourceRole role = TSourceRole::Events) {
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(components));
  const TEventDays days = MonthEventDays({false, {{role, "e.ics"}}}, {&calendar}, year, month, local);
  std::vector<int> marked;
  for (int day = 1; day <= 31; ++day) {
    if (days[day]) marked.push_back(day);
  }
  return marked;
}

// Tuesdays at 20:00 in New York are Wednesdays in Moscow: the 12th is excluded and the 19th
// moved to Friday the 22nd at 10:00 (18:00 in Moscow).
const std::string kTuesdays = kEastern +
                              "BEGIN:VEVENT\nUID:weekly@x\nSUMMARY:Созвон\n"
                              "DTSTART;TZID=Eastern Standard Time:20270105T200000\n"
                              "DTEND;TZID=Eastern Standard Time:20270105T210000\nRRULE:FREQ=WEEKLY\n"
                              "EXDATE;TZID=Eastern Standard Time:20270112T200000\nEND:VEVENT\n"
                              "BEGIN:VEVENT\nUID:weekly@x\nSUMMARY:Созвон\n"
                              "RECURRENCE-ID;TZID=Eastern Standard Time:20270119T200000\n"
                              "DTSTART;TZID=Eastern Standard Time:20270122T100000\n"
                              "DTEND;TZID=Eastern Standard Time:20270122T110000\nEND:VEVENT";

// A day is marked if the event touches it in local time, but an end at exactly midnight does not
// count. In Moscow, 18:00 to 21:00 UTC on the 10th is 21:00 to 00:00 and marks only the 10th. With
// DURATION, 22:00 UTC on the 14th is 01:00 on the 15th, and 26 hours later it is 03:00 on the
// 16th, so both days are marked.
TEST(EventDays, TimedEventsMarkTheLocalDaysTheyTouch) {
  struct Case {
    const char* name;
    std::string components;
    // Where the viewer is, not the zone of the event. Floating times follow it, and all-day dates
    // ignore it: the last row keeps the 25th and 26th at ten hours behind UTC, DTEND being the
    // first day after the event.
    long long offset;
    int year, month;
    // In ascending order, as EventDaysOf collects them; the comparison is by position.
    std::vector<int> days;
  };
  // Occurrences repeat at the wall time of their own zone and are converted one by one. In the
  // summer time row, 19:30 in New York is 00:30 UTC the next day until 14 March, giving 3 and 10,
  // and 23:30 UTC the same day afterwards, giving 16, 23 and 30. UNTIL is inclusive: the last
  // start, 20:00 on 10 January in New York, is exactly its 01:00 UTC on the 11th. COUNT runs from
  // DTSTART, not from the month shown: 1, 15 and 29 December use up three of five, leaving 12 and
  // 26 January.
  const Case cases[] = {
      {"a weekly series in New York seen from Moscow, one excluded, one moved",
       kTuesdays,
       kMoscow,
       2027,
       1,
       {6, 22, 27}},
      {"the same seen from New York's own offset", kTuesdays, -5 * 3600, 2027, 1, {5, 22, 26}},
      {"the series' February, the moved occurrence gone", kTuesdays, kMoscow, 2027, 2, {3, 10, 17, 24}},
      {"a series begun years before",
       kEastern + "BEGIN:VEVENT\nUID:old@x\nDTSTART;TZID=Eastern Standard Time:20200107T200000\nRRULE:FREQ=WEEKLY\n"
                  "END:VEVENT",
       kMoscow,
       2027,
       1,
       {6, 13, 20, 27}},
      {"summer time begins on 14 March in New York: 19:30 moves back a day in UTC",
       kEastern + "BEGIN:VEVENT\nUID:dst@x\nDTSTART;TZID=Eastern Standard Time:20270302T193000\nRRULE:FREQ=WEEKLY\n"
                  "END:VEVENT",
       kUtc,
       2027,
       3,
       {3, 10, 16, 23, 30}},
      {"UTC times",
       "BEGIN:VEVENT\nUID:u\nDTSTART:20270110T230000Z\nDTEND:20270111T010000Z\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {11}},
      {"floating times are local wherever the system is",
       "BEGIN:VEVENT\nUID:f\nDTSTART:20270110T230000\nDTEND:20270111T010000\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {10, 11}},
      {"an end at local midnight leaves the next day",
       "BEGIN:VEVENT\nUID:m\nDTSTART:20270110T180000Z\nDTEND:20270110T210000Z\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {10}},
      {"an event over two local days, by DURATION",
       "BEGIN:VEVENT\nUID:d\nDTSTART:20270114T220000Z\nDURATION:P1DT2H\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {15, 16}},
      {"a month's edge: the last evening of January in New York is February in Moscow",
       kEastern + "BEGIN:VEVENT\nUID:e\nDTSTART;TZID=Eastern Standard Time:20270131T200000\nEND:VEVENT",
       kMoscow,
       2027,
       2,
       {1}},
      {"a cancelled event and a cancelled occurrence",
       "BEGIN:VEVENT\nUID:c\nSTATUS:CANCELLED\nDTSTART:20270105T120000Z\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:s\nDTSTART:20270104T120000Z\nRRULE:FREQ=DAILY;COUNT=3\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID:20270105T120000Z\nSTATUS:CANCELLED\nDTSTART:20270105T120000Z\nEND:VEVENT",
       kUtc,
       2027,
       1,
       {4, 6}},
      {"an EXDATE written in UTC for a series in a zone",
       kEastern + "BEGIN:VEVENT\nUID:x\nDTSTART;TZID=Eastern Standard Time:20270105T200000\nRRULE:FREQ=DAILY;COUNT=3\n"
                  "EXDATE:20270107T010000Z\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {6, 8}},
      {"COUNT counts the start",
       "BEGIN:VEVENT\nUID:n\nDTSTART:20270105T120000Z\nRRULE:FREQ=WEEKLY;COUNT=3\nEND:VEVENT",
       kUtc,
       2027,
       1,
       {5, 12, 19}},
      {"COUNT from years before",
       "BEGIN:VEVENT\nUID:n\nDTSTART:20261201T120000Z\nRRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=5;BYDAY=TU\nEND:VEVENT",
       kUtc,
       2027,
       1,
       {12, 26}},
      {"UNTIL in UTC holds its own moment",
       kEastern + "BEGIN:VEVENT\nUID:u\nDTSTART;TZID=Eastern Standard Time:20270101T200000\n"
                  "RRULE:FREQ=DAILY;INTERVAL=3;UNTIL=20270111T010000Z\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {2, 5, 8, 11}},
      {"UNTIL as a date",
       "BEGIN:VEVENT\nUID:u\nDTSTART:20270101T230000\nRRULE:FREQ=DAILY;INTERVAL=4;UNTIL=20270113\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {1, 5, 9, 13}},
      {"a rule of several weekdays, through libical's iterator",
       kEastern + "BEGIN:VEVENT\nUID:w\nDTSTART;TZID=Eastern Standard Time:20250106T200000\n"
                  "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\nEXDATE;TZID=Eastern Standard Time:20270114T200000\nEND:VEVENT",
       kMoscow,
       2027,
       1,
       {1, 5, 8, 12, 19, 22, 26, 29}},
      {"all-day events over their span, whatever the zone",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270125\nDTEND;VALUE=DATE:20270127\nEND:VEVENT",
       -10 * 3600,
       2027,
       1,
       {25, 26}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(EventDaysOf(c.components, FixedOffset(c.offset), c.year, c.month), ElementsAreArray(c.days)) << c.name;
  }
}

// A TZID without its VTIMEZONE is looked up in the zone database.
TEST(EventDays, AZoneTheFileDoesNotDefineComesFromTheZoneDatabase) {
  // 05:00 on the 10th in Tokyo is 20:00 UTC on the 9th and 23:00 in Moscow, so Moscow marks the
  // 9th and Tokyo the 10th. The fixed offset and the zone database must agree for Moscow.
  const std::string tokyo = "BEGIN:VEVENT\nUID:t\nDTSTART;TZID=Asia/Tokyo:20270110T050000\nEND:VEVENT";
  EXPECT_THAT(EventDaysOf(tokyo, FixedOffset(kMoscow), 2027, 1), ElementsAreArray({9}));
  EXPECT_THAT(EventDaysOf(tokyo, ZoneDatabaseOffset("Europe/Moscow"), 2027, 1), ElementsAreArray({9}));
  EXPECT_THAT(EventDaysOf(tokyo, ZoneDatabaseOffset("Asia/Tokyo"), 2027, 1), ElementsAreArray({10}));
}

// The all-day event on the 25th would be marked under the Events role, so the empty results come
// from the role.
TEST(EventDays, OnlyEventsSourcesMarkEventDays) {
  const std::string event = "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270125\nEND:VEVENT";
  EXPECT_TRUE(EventDaysOf(event, FixedOffset(kUtc), 2027, 1, TSourceRole::Off).empty());
  EXPECT_TRUE(EventDaysOf(event, FixedOffset(kUtc), 2027, 1, TSourceRole::Work).empty());
}

// A VTIMEZONE whose rules no real zone has would make libical's expansion of it endless: it
// is left out, and the TZID is looked up as if the file had none.
TEST(EventDays, AZoneWithEndlessRulesIsLeftOut) {
  // A usable zone follows the endless one, to show that only the bad definition is dropped and
  // that reading goes on to the zone and event after it.
  const TIcsCalendar calendar = ReadIcsCalendar(
      CalendarText("BEGIN:VTIMEZONE\nTZID:Hostile\nBEGIN:STANDARD\nTZOFFSETFROM:+0000\nTZOFFSETTO:+0100\n"
                   "DTSTART:16010101T000000\nRRULE:FREQ=SECONDLY\nEND:STANDARD\nEND:VTIMEZONE\n" +
                   kEastern + "BEGIN:VEVENT\nUID:h\nDTSTART;TZID=Hostile:20270110T230000\nEND:VEVENT"));
  EXPECT_EQ(calendar.Zones.count("Hostile"), 0u);
  EXPECT_EQ(calendar.Zones.count("Eastern Standard Time"), 1u);
  const TEventDays days =
      MonthEventDays({false, {{TSourceRole::Events, "e.ics"}}}, {&calendar}, 2027, 1, FixedOffset(kMoscow));
  // The day tells the readings apart: 23:00 taken as local stays on the 10th, while with the
  // file's +0100 it would be 22:00 UTC, 01:00 on the 11th in Moscow.
  EXPECT_TRUE(days[10]);  // taken as local
}

}  // namespace
}  // namespace zorvel
