#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(Agenda, TheNextEventsThatHaveNotEndedInTheOrderTheyStart) {
  EXPECT_THAT(Upcoming(TSourceRole::Events, 3), ElementsAre(TAgendaEvent{{2027, 1, 10}, true, 11, 0, "Идёт"},
                                                            TAgendaEvent{{2027, 1, 18}, true, 9, 5, "Планёрка"},
                                                            TAgendaEvent{{2027, 1, 25}, true, 9, 5, "Планёрка"}));
}

TEST(Agenda, FewerWhenFewerRemainWithinTwelveMonths) {
  const TIcsCalendar calendar = ReadIcsCalendar(CalendarText(
      "BEGIN:VEVENT\nUID:a\nSUMMARY:Отпуск\nDTSTART;VALUE=DATE:20270301\nDTEND;VALUE=DATE:20270310\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:b\nSUMMARY:Через год с лишним\nDTSTART;VALUE=DATE:20280201\nEND:VEVENT"));
  EXPECT_THAT(UpcomingEvents({false, {{TSourceRole::Events, "e.ics"}}}, {&calendar}, kNow, 10, kMoscow),
              ElementsAre(TAgendaEvent{{2027, 3, 1}, false, 0, 0, "Отпуск"}));
}

TEST(Agenda, OnlyEventsSourcesHaveAnAgenda) {
  EXPECT_THAT(Upcoming(TSourceRole::Off, 5), IsEmpty());
  EXPECT_THAT(Upcoming(TSourceRole::Work, 5), IsEmpty());
}

}  // namespace
}  // namespace zorvel
