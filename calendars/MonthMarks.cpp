/*
 * Turns the chosen calendars into per-day tables for one month: one of working days and days off,
 * the other of days with events. Both walk the sources and their calendars by the same index, skip
 * null calendars and clip each occurrence to the month. A source's role decides which table it
 * feeds.
 */
#include "calendars/MonthMarks.h"

#include <algorithm>

#include "calendars/DayNumber.h"
#include "calendars/EventOccurrences.h"
#include "calendars/IcsExpansion.h"
#include "calendars/LabourCode.h"

namespace zorvel {
namespace {

// Clips the occurrence to the month before marking: four days from 30 January, asked for February,
// end on 2 February and mark slots 1 and 2. With no overlap, first passes last and nothing is
// written.
void Mark(TDayMarks& marks, const TAllDayOccurrence& occurrence, const TDayRange& month, TDayMark mark) {
  const int first = std::max(DayNumberOf(occurrence.Start), DayNumberOf(month.First));
  const int last = std::min(DayNumberOf(occurrence.Start) + occurrence.Days - 1, DayNumberOf(month.Last));
  for (int day = first; day <= last; ++day) {
    TDayMark& slot = marks[DateOfDayNumber(day).Day];
    // A working day stands over a day off, whichever source said what first.
    if (slot != TDayMark::Work) slot = mark;
  }
}

}  // namespace

TDayMarks MonthDayMarks(const TCalendarChoice& choice, const std::vector<const TIcsCalendar*>& calendars, int year,
                        int month) {
  TDayMarks marks{};
  const TDayRange range = MonthRange(year, month);
  if (choice.RussianHolidays) {
    for (const TDate& day : LabourCodeDaysOff(year)) {
      if (day.Month == month) Mark(marks, {nullptr, day, 1}, range, TDayMark::Off);
    }
  }
  // Stops at the shorter list, so a source with no entry beside it is skipped.
  for (size_t i = 0; i < choice.Sources.size() && i < calendars.size(); ++i) {
    const TSourceRole role = choice.Sources[i].Role;
    if (calendars[i] == nullptr || role == TSourceRole::Events) continue;
    const TDayMark mark = role == TSourceRole::Work ? TDayMark::Work : TDayMark::Off;
    for (const TAllDayOccurrence& occurrence : AllDayOccurrences(*calendars[i], range))
      Mark(marks, occurrence, range, mark);
  }
  return marks;
}

TEventDays MonthEventDays(const TCalendarChoice& choice, const std::vector<const TIcsCalendar*>& calendars, int year,
                          int month, const TLocalOffset& localOffset) {
  TEventDays days{};
  const TDayRange range = MonthRange(year, month);
  const int first = DayNumberOf(range.First);
  const int last = DayNumberOf(range.Last);
  for (size_t i = 0; i < choice.Sources.size() && i < calendars.size(); ++i) {
    if (calendars[i] == nullptr || choice.Sources[i].Role != TSourceRole::Events) continue;
    for (const TEventOccurrence& occurrence : EventOccurrences(*calendars[i], range, localOffset)) {
      // Slots count from 1, so the month's first day lands in days[1].
      for (int day = std::max(occurrence.FirstDay(), first); day <= std::min(occurrence.LastDay(), last); ++day)
        days[day - first + 1] = true;
    }
  }
  return days;
}

}  // namespace zorvel
