/*
 * Feeds iCalendar text to ReadIcsCalendar and checks its three outcomes: events kept in text
 * order, single events dropped and counted in SkippedEvents, and a whole text refused with a
 * TError. Most cases hand their VEVENT blocks to CalendarText, while those about a byte order
 * mark, a cut-off text or an oversized one build the raw text themselves. The last test goes one
 * step further, expanding recurrence rules over January 2027 with AllDayOccurrences, and checks an
 * upper bound instead of exact days.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "calendars/IcsExpansion.h"
#include "tests/calendars/CalendarText.h"

namespace zorvel {
namespace {

using ::testing::HasSubstr;

// The nested VALARM has its own BEGIN and END, which must neither close the event early nor count
// as an event.
TEST(IcsCalendar, KeepsTimedEventsAndWhatTheyAreCalled) {
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(
      "BEGIN:VEVENT\nUID:meet@x\nSUMMARY:Планёрка\nDTSTART;TZID=Europe/Moscow:20270305T093000\n"
      "DTEND;TZID=Europe/Moscow:20270305T101500\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nEND:VALARM\n"
      "END:VEVENT"));
  ASSERT_EQ(calendar.Events.size(), 1u);
  const TIcsEvent& event = calendar.Events[0];
  EXPECT_FALSE(event.AllDay());
  EXPECT_EQ(event.Uid, "meet@x");
  EXPECT_EQ(event.Summary, "Планёрка");
  EXPECT_EQ(event.Start.TimeZone, "Europe/Moscow");
  // Minutes since midnight compare hour and minute at once: 9:30 is 570 and 10:15 is 615.
  EXPECT_EQ(event.Start.Hour * 60 + event.Start.Minute, 9 * 60 + 30);
  EXPECT_EQ(event.End.Hour * 60 + event.End.Minute, 10 * 60 + 15);
}

TEST(IcsCalendar, AnEventWithoutAStartIsSkippedAndCounted) {
  // Event b does have a DTSTART, but month 13 and day 40 make no date, so it is skipped just like
  // a, which has none.
  const TIcsCalendar calendar =
      ReadIcsCalendar(CalendarText("BEGIN:VEVENT\nUID:a\nSUMMARY:no start\nEND:VEVENT\n"
                                   "BEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20271340\nEND:VEVENT\n"
                                   "BEGIN:VEVENT\nUID:c\nDTSTART;VALUE=DATE:20270310\nEND:VEVENT"));
  ASSERT_EQ(calendar.Events.size(), 1u);
  EXPECT_EQ(calendar.Events[0].Uid, "c");
  EXPECT_EQ(calendar.SkippedEvents, 2u);
}

// An event of a million tiny properties would cost libical hundreds of MiB.
TEST(IcsCalendar, AnEventPastItsBoundIsSkipped) {
  // The loop stops once the text is past kEventTextLimit, so it follows the constant if that
  // changes. Event c comes after the bloated one to show that reading resumes at the next event.
  std::string bloated = "BEGIN:VEVENT\nUID:big\nDTSTART;VALUE=DATE:20270105\n";
  while (bloated.size() <= kEventTextLimit) bloated += "X-P:1\n";
  const TIcsCalendar calendar = ReadIcsCalendar(
      CalendarText(bloated + "END:VEVENT\nBEGIN:VEVENT\nUID:c\nDTSTART;VALUE=DATE:20270310\nEND:VEVENT"));
  ASSERT_EQ(calendar.Events.size(), 1u);
  EXPECT_EQ(calendar.Events[0].Uid, "c");
  EXPECT_EQ(calendar.SkippedEvents, 1u);
}

// Enough events for them to be read side by side: every one in its place, those without a
// start counted, and a long one (a description of pages) among them kept.
TEST(IcsCalendar, ManyEventsKeepTheirOrder) {
  std::string events;
  std::vector<std::string> kept;
  for (int i = 0; i < 1000; ++i) {
    const std::string uid = 'e' + std::to_string(i);
    events += "BEGIN:VEVENT\nUID:" + uid + "\n";
    // Remainder 3 picks 3, 10, up to 997: 143 events without a start, which leaves 857 to keep.
    if (i % 7 == 3) {
      events += "SUMMARY:no start\nEND:VEVENT\n";
      continue;
    }
    // 501 % 7 is 4, so this event has a start and must survive with its 40 KiB line.
    if (i == 501) events += "DESCRIPTION:" + std::string(40 * 1024, 'x') + "\n";
    // Months run from 1 to 12 and need a zero up to September: i = 8 gives 20270910, i = 9 gives
    // 20271010.
    events += "DTSTART;VALUE=DATE:2027" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "10\n" +
              "END:VEVENT\n";
    kept.push_back(uid);
  }
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(events.substr(0, events.size() - 1)));
  std::vector<std::string> uids;
  for (const TIcsEvent& event : calendar.Events) uids.push_back(event.Uid);
  // Comparing whole lists catches a lost, doubled or misplaced event, which a count alone could
  // miss.
  EXPECT_EQ(uids, kept);
  EXPECT_EQ(calendar.SkippedEvents, 1000 - kept.size());
}

TEST(IcsCalendar, MalformedTextsAreRefusedInRussian) {
  struct Case {
    std::string text;
    const char* message;
  };
  // The oversized text is no calendar either, yet it must get the size message, so the size has to
  // be checked before the content.
  const Case cases[] = {
      {"<!DOCTYPE html><html><body>Not found</body></html>", "Это не календарь iCalendar"},
      {"", "Это не календарь iCalendar"},
      {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\n", "Календарь оборван: нет END:VCALENDAR"},
      {CalendarText("") + "garbage\r\n", "После END:VCALENDAR идёт не календарь"},
      {std::string(kCalendarTextLimit + 1, 'x'), "Календарь больше 16 МиБ"},
  };
  for (const Case& c : cases) {
    try {
      ReadIcsCalendar(c.text);
      // Reached when nothing was thrown; without it a text wrongly accepted would pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const TError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(IcsCalendar, ByteOrderMarkAndBareLineFeedsAreRead) {
  // The literal is split after the mark because a hex escape swallows every hex digit that
  // follows, and the B and E of BEGIN are hex digits.
  const TIcsCalendar calendar = ReadIcsCalendar(
      "\xEF\xBB\xBF"
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270310\nEND:VEVENT\nEND:VCALENDAR\n");
  EXPECT_EQ(calendar.Events.size(), 1u);
}

TEST(IcsCalendar, TooManyEventsAreRefusedWhole) {
  std::string events;
  // The <= makes one event more than the limit. These events have no start, so they show that the
  // limit also counts events that would be skipped.
  for (size_t i = 0; i <= kCalendarEventLimit; ++i) events += "BEGIN:VEVENT\nEND:VEVENT\n";
  // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the exception
  // and its type.
  EXPECT_THROW(
      {
        try {
          ReadIcsCalendar(CalendarText(events));
        } catch (const TError& error) {
          EXPECT_THAT(error.what(), HasSubstr("50 000"));
          throw;
        }
      },
      TError);
}

size_t OccurrencesInJanuary(const std::string& events) {
  return AllDayOccurrences(ReadIcsCalendar(CalendarText(events)), MonthRange(2027, 1)).size();
}

// Endless rules cost their bounds, not forever: each case ends (within the test's own
// time limit) with no more than a month's days of each series. What the bounds cost in
// time is the calendar benchmark's to tell.
TEST(IcsCalendar, EndlessRecurrencesStopAtTheirBounds) {
  struct Case {
    const char* name;
    std::string events;
  };
  std::string many;
  for (int i = 0; i < 200; ++i)
    many += "BEGIN:VEVENT\nUID:" + std::to_string(i) +
            "\nDTSTART;VALUE=DATE:19700101\nRRULE:FREQ=SECONDLY;COUNT=2000000000\nEND:VEVENT\n";
  // From 1970 to January 2027 is about 1.8 billion seconds, so a COUNT of 2 billion does not end
  // the rule before the month asked for.
  const Case cases[] = {
      {"secondly from 1970", "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:19700101\nRRULE:FREQ=SECONDLY\nEND:VEVENT"},
      {"secondly with a huge count",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:19700101\nRRULE:FREQ=SECONDLY;COUNT=2000000000\nEND:VEVENT"},
      {"minutely on one day of the month",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=MINUTELY;BYMONTHDAY=1\nEND:VEVENT"},
      {"many endless series", many},
  };
  for (const Case& c : cases) {
    // 6200 comes from the last case, 200 series of at most 31 days each; the single series share
    // the same bound.
    EXPECT_LE(OccurrencesInJanuary(c.events), 31u * 200) << c.name;
  }
}

}  // namespace
}  // namespace zorvel
