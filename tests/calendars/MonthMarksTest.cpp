/*
 * Parses source calendars from text, merges them with MonthDayMarks and compares the days marked
 * off or working in one month. MonthDayMarks takes the calendars as pointers in the order of the
 * choice's sources, so the two lists must line up, and a null pointer holds the place of a source
 * that was not read. Marked then turns the marks into lists of day numbers, which the matchers can
 * compare and print.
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

// A day has a single mark, so it appears in at most one list, and both lists are in ascending
// order.
struct TMarked {
  std::vector<int> Off;
  std::vector<int> Work;
};

TMarked Marked(const TDayMarks& marks) {
  TMarked marked;
  // Marks are indexed by day number, from 1. The loop runs to 31 for shorter months too, so a mark
  // past the month's end would show up as an extra day.
  for (int day = 1; day <= 31; ++day) {
    if (marks[day] == TDayMark::Off) marked.Off.push_back(day);
    if (marks[day] == TDayMark::Work) marked.Work.push_back(day);
  }
  return marked;
}

TMarked MarkedBy(const std::string& events, TSourceRole role, int year, int month) {
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(events));
  // The false keeps the law out, so the marks come from this one source. The path is just a label
  // here, since the parsed calendar is passed in directly.
  const TCalendarChoice choice{false, {{role, "a.ics"}}};
  return Marked(MonthDayMarks(choice, {&calendar}, year, month));
}

// What real exports contain, each case a month of one off source.
TEST(MonthMarks, ExportedEventsMarkTheDaysTheyCover) {
  struct Case {
    const char* name;
    std::string events;
    int year, month;
    std::vector<int> off;
  };
  // Spans are cut to the month shown: a week from 29 March leaves 29, 30 and 31, and 30 December
  // up to an exclusive 3 January leaves 1 and 2. UNTIL is inclusive, so the 15th stays. With the
  // RECURRENCE-ID events, the weekly series 1, 8, 15, 22 has its 8th moved to the 10th and its
  // 15th cancelled, which gives 1, 10, 22. A timed event does not count even when it runs from
  // midnight to midnight.
  const Case cases[] = {
      {"multi-day span, DTEND exclusive",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270104\nDTEND;VALUE=DATE:20270107\nEND:VEVENT",
       2027,
       1,
       {4, 5, 6}},
      {"no DTEND nor DURATION: one day", "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270311\nEND:VEVENT", 2027, 3, {11}},
      {"DURATION in days",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270301\nDURATION:P2D\nEND:VEVENT",
       2027,
       3,
       {1, 2}},
      {"DURATION in weeks",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270329\nDURATION:P1W\nEND:VEVENT",
       2027,
       3,
       {29, 30, 31}},
      {"a span from the month before",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20261230\nDTEND;VALUE=DATE:20270103\nEND:VEVENT",
       2027,
       1,
       {1, 2}},
      {"yearly recurrence, shown in a later year",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20200315\nRRULE:FREQ=YEARLY\nEND:VEVENT",
       2026,
       3,
       {15}},
      {"yearly recurrence with an EXDATE for this year",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20200315\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20270315\nEND:VEVENT",
       2027,
       3,
       {}},
      {"weekly with an UNTIL inside the month",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270201\nRRULE:FREQ=WEEKLY;UNTIL=20270215\nEND:VEVENT",
       2027,
       2,
       {1, 8, 15}},
      {"RDATE adds days",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270402\nRDATE;VALUE=DATE:20270409,20270420\nEND:VEVENT",
       2027,
       4,
       {2, 9, 20}},
      {"a RECURRENCE-ID moves one occurrence, another cancels one",
       "BEGIN:VEVENT\nUID:w\nDTSTART;VALUE=DATE:20270201\nRRULE:FREQ=WEEKLY;COUNT=4\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:w\nRECURRENCE-ID;VALUE=DATE:20270208\nDTSTART;VALUE=DATE:20270210\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:w\nRECURRENCE-ID;VALUE=DATE:20270215\nDTSTART;VALUE=DATE:20270215\nSTATUS:CANCELLED\n"
       "END:VEVENT",
       2027,
       2,
       {1, 10, 22}},
      {"a cancelled event",
       "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270311\nSTATUS:CANCELLED\nEND:VEVENT",
       2027,
       3,
       {}},
      {"timed events never count",
       "BEGIN:VEVENT\nUID:a\nDTSTART:20270305T090000\nDTEND:20270305T100000\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:b\nDTSTART:20270306T000000Z\nDTEND:20270308T000000Z\nEND:VEVENT\n"
       "BEGIN:VEVENT\nUID:c\nDTSTART;TZID=Europe/Moscow:20270309T000000\nRRULE:FREQ=DAILY\nEND:VEVENT",
       2027,
       3,
       {}},
      {"folded lines and lower-case names",
       "begin:vevent\nUID:a\nSUMMARY:Праздник с длинным на\n звание\nDTSTART;VALUE=DATE:20270323\nend:vevent",
       2027,
       3,
       {23}},
      {"an event of another month", "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270401\nEND:VEVENT", 2027, 3, {}},
  };
  // An empty expected list demands that no day is marked off, so the cancelled, excluded and timed
  // cases are real checks too.
  for (const Case& c : cases)
    EXPECT_THAT(MarkedBy(c.events, TSourceRole::Off, c.year, c.month).Off, ElementsAreArray(c.off)) << c.name;
}

// January 2027 with the law: 1 to 8 January off; a work source makes Saturday the 9th
// and Friday the 8th working days, and stands over the law.
TEST(MonthMarks, WorkStandsOverOffAndTheLaw) {
  const TIcsCalendar work = ReadIcsCalendar(
      CalendarText("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270108\nDTEND;VALUE=DATE:20270110\nEND:VEVENT"));
  const TIcsCalendar off = ReadIcsCalendar(
      CalendarText("BEGIN:VEVENT\nUID:b\nDTSTART;VALUE=DATE:20270109\nDTEND;VALUE=DATE:20270112\nEND:VEVENT"));
  // The off source after the work one: the order of the sources does not matter.
  const TCalendarChoice choice{true, {{TSourceRole::Work, "w.ics"}, {TSourceRole::Off, "o.ics"}}};
  // The law gives 1 to 8 and the off source 9 to 11. Work takes the 8th from the law and the 9th
  // from the off source, leaving 1 to 7, 10 and 11 off.
  const TMarked marked = Marked(MonthDayMarks(choice, {&work, &off}, 2027, 1));
  EXPECT_THAT(marked.Off, ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 10, 11}));
  EXPECT_THAT(marked.Work, ElementsAreArray({8, 9}));
}

TEST(MonthMarks, EventsSourcesAndUnreadSourcesMarkNothing) {
  const TIcsCalendar calendar =
      ReadIcsCalendar(CalendarText("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270510\nEND:VEVENT"));
  // The law is left out because 10 May 2027 is a day off by law as well, which would hide whether
  // the Events source marked it.
  const TCalendarChoice choice{false, {{TSourceRole::Events, "e.ics"}, {TSourceRole::Off, "gone.ics"}}};
  const TMarked marked = Marked(MonthDayMarks(choice, {&calendar, nullptr}, 2027, 5));
  EXPECT_TRUE(marked.Off.empty());
  EXPECT_TRUE(marked.Work.empty());
}

TEST(MonthMarks, TheLawAloneMarksItsDaysOfTheMonth) {
  const TCalendarChoice law{true, {}};
  // 1 May is a Saturday and 9 May a Sunday, so the 3rd and the 10th are off as well. Ordinary
  // weekends get no mark: Sunday the 2nd is absent.
  EXPECT_THAT(Marked(MonthDayMarks(law, {}, 2027, 5)).Off, ElementsAreArray({1, 3, 9, 10}));
  EXPECT_THAT(Marked(MonthDayMarks(law, {}, 2027, 6)).Off, ElementsAreArray({12, 14}));
  EXPECT_TRUE(Marked(MonthDayMarks({false, {}}, {}, 2027, 5)).Off.empty());
}

}  // namespace
}  // namespace zorvel
