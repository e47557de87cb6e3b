/*
 * Works out which days the all-day events of a calendar start on, giving one entry per occurrence
 * that covers a day of the range. AllDayOccurrences makes one TExpansion, which first gathers the
 * days that overrides replace, and then hands it the events in calendar order. Starts collects an
 * event's day numbers, with FollowRule adding those of its rules. The results point into the
 * calendar's Events, so the calendar must outlive them unchanged.
 */
#include "calendars/IcsExpansion.h"

#include <libical/ical.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace zorvel {
namespace {

struct TIteratorFree {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// Made from its text: a date assembled field by field walks a weekly rule in wrong steps.
icaltimetype DateOf(const TDate& date) {
  // The year is cut to four digits, so the text is eight characters and fits: 5 March 2024 gives
  // "20240305".
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year % 10000, date.Month, date.Day);
  return icaltime_from_string(text);
}

// The days of the range on which an occurrence of `days` days may start and still cover it.
struct TStartWindow {
  int First;
  int Last;
  bool Holds(int day) const { return day >= First && day <= Last; }
};

class TExpansion {
 public:
  TExpansion(const TIcsCalendar& calendar, const TDayRange& range) : range_(range) {
    for (const TIcsEvent& event : calendar.Events) {
      // Gathered before any event is added, since an override may come after its series. Cancelled
      // overrides count too: they take the occurrence out and put nothing in its place.
      if (event.RecurrenceId) overridden_[event.Uid].insert(DayNumberOf(event.RecurrenceId->Date));
    }
  }

  void Add(const TIcsEvent& event, std::vector<TAllDayOccurrence>& out) {
    if (!event.AllDay() || event.Cancelled) return;
    // An event of 3 days still covers day 100 when it starts on day 98, hence the Days - 1.
    const TStartWindow window{DayNumberOf(range_.First) - (event.Days - 1), DayNumberOf(range_.Last)};
    for (int day : Starts(event, window)) out.push_back({&event, DateOfDayNumber(day), event.Days});
  }

 private:
  std::set<int> Starts(const TIcsEvent& event, const TStartWindow& window) {
    // A set, so that a day given by DTSTART, a rule and an RDATE alike counts once.
    std::set<int> starts;
    if (event.RecurrenceId) {
      // An override stands for one occurrence, moved to its own start.
      const int day = DayNumberOf(event.Start.Date);
      if (window.Holds(day)) starts.insert(day);
      return starts;
    }
    const int first = DayNumberOf(event.Start.Date);
    if (window.Holds(first)) starts.insert(first);
    for (const std::string& rule : event.Rules) FollowRule(rule, event.Start.Date, window, starts);
    for (const TIcsTime& date : event.RecurrenceDates) {
      const int day = DayNumberOf(date.Date);
      if (window.Holds(day)) starts.insert(day);
    }
    // Removal comes after all the additions, so an EXDATE can also take out the event's own start.
    for (const TIcsTime& date : event.ExceptionDates) starts.erase(DayNumberOf(date.Date));
    if (auto moved = overridden_.find(event.Uid); moved != overridden_.end()) {
      for (int day : moved->second) starts.erase(day);
    }
    return starts;
  }

  void FollowRule(const std::string& text, const TDate& start, const TStartWindow& window, std::set<int>& starts) {
    const icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    if (rule.freq == ICAL_NO_RECURRENCE) return;
    std::unique_ptr<icalrecur_iterator, TIteratorFree> iterator(icalrecur_iterator_new(rule, DateOf(start)));
    if (!iterator) return;
    // Without a COUNT the occurrences before the window need not be walked through.
    if (rule.count == 0 && DayNumberOf(start) < window.First)
      icalrecur_iterator_set_start(iterator.get(), DateOf(DateOfDayNumber(window.First)));
    // When either bound runs out, the days found so far are kept and no error is raised.
    for (int step = 0; step < kRuleIterationLimit && budget_ > 0; ++step, --budget_) {
      const icaltimetype next = icalrecur_iterator_next(iterator.get());
      if (icaltime_is_null_time(next)) return;
      const int day = DayNumberOf({next.year, next.month, next.day});
      // Occurrences come in ascending order, so nothing after this one can fall in the window.
      if (day > window.Last) return;
      if (window.Holds(day)) starts.insert(day);
    }
  }

  TDayRange range_;
  std::map<std::string, std::set<int>> overridden_;
  // Shared by all the rules of the calendar and not reset between events.
  int budget_ = kCalendarIterationLimit;
};

}  // namespace

std::vector<TAllDayOccurrence> AllDayOccurrences(const TIcsCalendar& calendar, const TDayRange& range) {
  std::vector<TAllDayOccurrence> occurrences;
  TExpansion expansion(calendar, range);
  for (const TIcsEvent& event : calendar.Events) expansion.Add(event, occurrences);
  return occurrences;
}

}  // namespace zorvel
