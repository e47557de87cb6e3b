/*
 * Checks the list of coming events that UpcomingEvents draws from parsed calendars, at one fixed
 * moment and one fixed offset. Event text is wrapped by CalendarText, parsed by ReadIcsCalendar
 * and passed by pointer, one calendar for each source and in the same order. Inputs with a clock
 * time are in UTC, while the expected lines carry local dates and times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendars/Agenda.h"
#include "calendars/DayNumber.h"
#include "calendars/EventOccurrences.h"
#include "tests/calendars/CalendarText.h"

namespace zorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 10 January 2027, 12:00 in Moscow.
const long long kNow = DayNumberOf({2027, 1, 10}) * kSecondsInDay + 12 * 3600;
// kNow counts local seconds, not UTC. The event "now" runs 08:00 to 10:00 UTC, which is 11:00 to
// 13:00 here, so it is under way at 12:00; with kNow read as UTC it would already be over.
const TLocalOffset kMoscow = FixedOffset(3 * 3600);

// Listed out of order: the agenda sorts by start.
const std::string kEvents = CalendarText(
    "BEGIN:VEVENT\nUID:far\nSUMMARY:Через год с лишним\nDTSTART;VALUE=DATE:20280201\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:march\nSUMMARY:Отпуск\nDTSTART;VALUE=DATE:20270301\nDTEND;VALUE=DATE:20270310\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:past\nSUMMARY:Вчера\nDTSTART:20270109T060000Z\nDTEND:20270109T070000Z\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:ended\nSUMMARY:Утром\nDTSTART:20270110T060000Z\nDTEND:20270110T080000Z\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:now\nSUMMARY:Идёт\nDTSTART:20270110T080000Z\nDTEND:20270110T100000Z\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:weekly\nSUMMARY:Планёрка\nDTSTART:20260105T060500Z\nRRULE:FREQ=WEEKLY\n"
    "EXDATE:20270111T060500Z\nEND:VEVENT");

std::vector<TAgendaEvent> Upcoming(TSourceRole role, int count) {
  const TIcsCalendar calendar = ReadIcsCalendar(kEvents);
  return UpcomingEvents({false, {{role, "e.ics"}}}, {&calendar}, kNow, count, kMoscow);
}

// The event under way comes first, at its own start of 11:00. The weekly series falls on Mondays
// at 06:05 UTC, 9:05 local; EXDATE removes 11 January, so the 18th and 25th follow.
TEST(Agenda, TheNextEventsThatHaveNotEndedInTheOrderTheyStart) {
  EXPECT_THAT(Upcoming(TSourceRole::Events, 3), ElementsAre(TAgendaEvent{{2027, 1, 10}, true, 11, 0, "Идёт"},
                                                            TAgendaEvent{{2027, 1, 18}, true, 9, 5, "Планёрка"},
                                                            TAgendaEvent{{2027, 1, 25}, true, 9, 5, "Планёрка"}));
}

TEST(Agenda, FewerWhenFewerRemainWithinTwelveMonths) {
  // Ten lines are asked for and one comes back: 1 February 2028 lies more than twelve months after
  // kNow. The holiday of several days gives a single line, dated by its first day.
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(
      "BEGIN:VEVENT\nUID:a\nSUMMARY:Отпуск\nDTSTART;VALUE=DATE:20270301\nDTEND;VALUE=DATE:20270310\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:b\nSUMMARY:Через год с лишним\nDTSTART;VALUE=DATE:20280201\nEND:VEVENT"));
  EXPECT_THAT(UpcomingEvents({false, {{TSourceRole::Events, "e.ics"}}}, {&calendar}, kNow, 10, kMoscow),
              ElementsAre(TAgendaEvent{{2027, 3, 1}, false, 0, 0, "Отпуск"}));
}

// Around the end of the first week looked at, across two sources: a longer event begun before
// today, starts on the week's last local day and just after it, and a series months ahead.
TEST(Agenda, TheSameLinesWhateverTheLookAheadTheyNeed) {
  const TIcsCalendar first = ReadIcsCalendar(CalendarText(
      "BEGIN:VEVENT\nUID:late\nSUMMARY:Поздно\nDTSTART:20270117T203000Z\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:may\nSUMMARY:Май\nDTSTART:20270503T060000Z\nRRULE:FREQ=WEEKLY;COUNT=3\nEND:VEVENT"));
  const TIcsCalendar second = ReadIcsCalendar(CalendarText(
      "BEGIN:VEVENT\nUID:long\nSUMMARY:Сборы\nDTSTART;VALUE=DATE:20270105\nDTEND;VALUE=DATE:20270112\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:next\nSUMMARY:Наутро\nDTSTART;VALUE=DATE:20270118\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:midnight\nSUMMARY:Полночь\nDTSTART:20270116T210000Z\nEND:VEVENT"));
  const std::vector<TAgendaEvent> all{{{2027, 1, 5}, false, 0, 0, "Сборы"},    {{2027, 1, 17}, true, 0, 0, "Полночь"},
                                      {{2027, 1, 17}, true, 23, 30, "Поздно"}, {{2027, 1, 18}, false, 0, 0, "Наутро"},
                                      {{2027, 5, 3}, true, 9, 0, "Май"},       {{2027, 5, 10}, true, 9, 0, "Май"},
                                      {{2027, 5, 17}, true, 9, 0, "Май"}};
  const TCalendarChoice choice{false, {{TSourceRole::Events, "a.ics"}, {TSourceRole::Events, "b.ics"}}};
  // Each count must give a prefix of the same list. One line needs only the event begun on the
  // 5th, five must look ahead to 3 May, and eight asks for more than the seven there are, hence
  // the min.
  for (int count = 1; count <= 8; ++count) {
    const std::vector<TAgendaEvent> expected(all.begin(), all.begin() + std::min<size_t>(count, all.size()));
    EXPECT_EQ(UpcomingEvents(choice, {&first, &second}, kNow, count, kMoscow), expected) << count << " lines";
  }
}

// The same events give lines under the Events role, so the empty lists here come from the role
// alone.
TEST(Agenda, OnlyEventsSourcesHaveAnAgenda) {
  EXPECT_THAT(Upcoming(TSourceRole::Off, 5), IsEmpty());
  EXPECT_THAT(Upcoming(TSourceRole::Work, 5), IsEmpty());
}

}  // namespace
}  // namespace zorvel
