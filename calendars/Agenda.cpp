#include "calendars/Agenda.h"

#include <algorithm>
#include <cstdio>

#include "calendars/EventOccurrences.h"

namespace zorvel {
namespace {

constexpr int kFirstLookAheadDays = 7;

TDayRange YearAhead(long long now) {
  const TDate today = DateOfDayNumber(LocalDayOf(now));
  TDate last = today;
  last.Year += kAgendaMonthsAhead / 12;
  last.Day = std::min(last.Day, DaysInMonth(last.Year, last.Month));
  return {today, last};
}

bool NotEnded(const TEventOccurrence& occurrence, long long now) {
  return occurrence.End > now || (occurrence.End == occurrence.Start && occurrence.Start >= now);
}

// The occurrences of the events sources within `range` that have not ended at `now`, in the
// order they start.
std::vector<TEventOccurrence> NotEndedOccurrences(const TCalendarChoice& choice,
                                                  const std::vector<const TIcsCalendar*>& calendars,
                                                  const TDayRange& range, long long now,
                                                  const TLocalOffset& localOffset) {
  std::vector<TEventOccurrence> ahead;
  for (size_t i = 0; i < choice.Sources.size() && i < calendars.size(); ++i) {
    if (calendars[i] == nullptr || choice.Sources[i].Role != TSourceRole::Events) continue;
    for (const TEventOccurrence& occurrence : EventOccurrences(*calendars[i], range, localOffset)) {
      if (NotEnded(occurrence, now)) ahead.push_back(occurrence);
    }
  }
  std::stable_sort(ahead.begin(), ahead.end(),
                   [](const TEventOccurrence& a, const TEventOccurrence& b) { return a.Start < b.Start; });
  return ahead;
}

TAgendaEvent AgendaEventOf(const TEventOccurrence& occurrence) {
  TAgendaEvent event;
  event.Date = DateOfDayNumber(occurrence.FirstDay());
  event.Timed = !occurrence.Event->AllDay();
  const long long time = occurrence.Start - static_cast<long long>(occurrence.FirstDay()) * kSecondsInDay;
  event.Hour = static_cast<int>(time / 3600);
  event.Minute = static_cast<int>(time / 60 % 60);
  event.Summary = occurrence.Event->Summary;
  return event;
}

}  // namespace

std::vector<TAgendaEvent> UpcomingEvents(const TCalendarChoice& choice,
                                         const std::vector<const TIcsCalendar*>& calendars, long long now, int count,
                                         const TLocalOffset& localOffset) {
  const TDayRange year = YearAhead(now);
  std::vector<TEventOccurrence> ahead;
  // A busy calendar fills the few lines within days, and a year of every series would cost
  // many times the rest of the calendar: the look-ahead grows only while the lines are not
  // filled. All that a shorter look-ahead finds starts before what it leaves out, so the
  // lines are the same.
  for (int days = kFirstLookAheadDays;; days *= 4) {
    const int last = std::min(DayNumberOf(year.First) + days, DayNumberOf(year.Last));
    const TDayRange range{year.First, DateOfDayNumber(last)};
    ahead = NotEndedOccurrences(choice, calendars, range, now, localOffset);
    if (static_cast<int>(ahead.size()) >= count || range.Last == year.Last) break;
  }
  std::vector<TAgendaEvent> events;
  for (size_t i = 0; i < ahead.size() && static_cast<int>(i) < count; ++i) events.push_back(AgendaEventOf(ahead[i]));
  return events;
}

std::vector<std::string> AgendaTexts(const std::vector<TAgendaEvent>& events, IDateFormat& dates,
                                     const TToSystemText& toSystem) {
  std::vector<std::string> texts;
  for (const TAgendaEvent& event : events) {
    std::string text = dates.DateToText(event.Date) + " ";
    if (event.Timed) {
      char time[12];
      std::snprintf(time, sizeof time, "%02d:%02d ", event.Hour % 100, event.Minute % 100);
      text += time;
    }
    texts.push_back(text + (toSystem ? toSystem(event.Summary) : event.Summary));
  }
  return texts;
}

}  // namespace zorvel
