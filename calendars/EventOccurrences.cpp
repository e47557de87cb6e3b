#include "calendars/EventOccurrences.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "calendars/IcsExpansion.h"
#include "calendars/IcsZones.h"

namespace zorvel {
namespace {

// Longer than any real event; a longer one is cut, so that no window reaches far back.
constexpr long long kLengthLimit = 366 * kSecondsInDay;

long long DayOf(long long seconds) {
  return seconds >= 0 ? seconds / kSecondsInDay : -((-seconds + kSecondsInDay - 1) / kSecondsInDay);
}

struct TIteratorFree {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// Made from its text, as IcsExpansion makes its dates, then placed in its zone.
icaltimetype WallOf(const TDate& date, const TIcsTime& timeOfDay, icaltimezone* zone) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", date.Year % 10000, date.Month, date.Day,
                timeOfDay.Hour % 100, timeOfDay.Minute % 100, timeOfDay.Second % 100);
  icaltimetype wall = icaltime_from_string(text);
  if (zone != nullptr) wall = icaltime_set_timezone(&wall, zone);
  return wall;
}

// The same wall time set field by field, for conversions only: hundreds of thousands of
// them would spend their time printing and scanning.
icaltimetype WallFields(const TDate& date, const TIcsTime& timeOfDay, icaltimezone* zone) {
  icaltimetype wall = icaltime_null_time();
  wall.year = date.Year;
  wall.month = date.Month;
  wall.day = date.Day;
  wall.hour = timeOfDay.Hour;
  wall.minute = timeOfDay.Minute;
  wall.second = timeOfDay.Second;
  wall.zone = zone;
  return wall;
}

long long WallSeconds(const icaltimetype& wall) {
  return DayNumberOf({wall.year, wall.month, wall.day}) * kSecondsInDay + wall.hour * 3600LL + wall.minute * 60LL +
         wall.second;
}

// The days between the occurrences of a rule that moves its start by whole steps at the
// same wall time: daily or weekly, with an INTERVAL, COUNT or UNTIL, and at most a BYDAY of
// the start's own weekday. Most series are such, and libical's iterator costs microseconds
// a step (Debian's goes through ICU): these are walked by arithmetic.
std::optional<int> StepDays(const icalrecurrencetype& rule, const icaltimetype& start) {
  if (rule.rscale != nullptr || (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE))
    return std::nullopt;
  if (RuleListLength(rule.by_second) + RuleListLength(rule.by_minute) + RuleListLength(rule.by_hour) +
          RuleListLength(rule.by_month_day) + RuleListLength(rule.by_year_day) + RuleListLength(rule.by_week_no) +
          RuleListLength(rule.by_month) + RuleListLength(rule.by_set_pos) >
      0)
    return std::nullopt;
  const int days = RuleListLength(rule.by_day);
  if (days > 1 || (days == 1 && rule.freq != ICAL_WEEKLY_RECURRENCE)) return std::nullopt;
  if (days == 1 &&
      (icalrecurrencetype_day_position(rule.by_day[0]) != 0 ||
       static_cast<int>(icalrecurrencetype_day_day_of_week(rule.by_day[0])) != icaltime_day_of_week(start)))
    return std::nullopt;
  return (rule.freq == ICAL_WEEKLY_RECURRENCE ? 7 : 1) * std::max<int>(rule.interval, 1);
}

// An event's times as instants to compare occurrences by (UTC seconds; a floating time's
// own wall seconds), and as local times.
class TTimes {
 public:
  TTimes(const TIcsCalendar& calendar, const TLocalOffset& localOffset) : zones_(calendar), local_(localOffset) {}

  // A time without a zone of its own takes `fallback`'s (an EXDATE written floating for a
  // series in a zone means the series' zone).
  icaltimezone* ZoneOf(const TIcsTime& time, icaltimezone* fallback = nullptr) {
    if (time.IsUtc) return icaltimezone_get_utc_timezone();
    if (time.TimeZone.empty()) return fallback;
    return zones_.Find(time.TimeZone);
  }
  long long Instant(const icaltimetype& wall, icaltimezone* zone) {
    return zone != nullptr ? static_cast<long long>(icaltime_as_timet_with_zone(wall, zone)) : WallSeconds(wall);
  }
  long long Instant(const TIcsTime& time, icaltimezone* zone) {
    return Instant(WallFields(time.Date, time, zone), zone);
  }
  long long Local(long long instant, icaltimezone* zone) {
    return zone != nullptr && local_ ? instant + local_(instant) : instant;
  }

 private:
  TZoneSet zones_;
  const TLocalOffset& local_;
};

// Local seconds of the window: occurrences that touch it count.
struct TWindow {
  long long First;
  long long End;  // exclusive
  bool Touches(long long start, long long end) const {
    return start < End && (end > First || (end == start && start >= First));
  }
  // Whether a start (UTC, or floating) is local past the window in any zone, without asking
  // the system's zone: a series is followed a little further, and Touches drops the rest.
  bool Passed(long long instant) const { return instant >= End + 2 * kSecondsInDay; }
};

class TTimedExpansion {
 public:
  TTimedExpansion(const TIcsCalendar& calendar, const TDayRange& range, const TLocalOffset& localOffset)
      : times_(calendar, localOffset),
        window_{DayNumberOf(range.First) * kSecondsInDay, (DayNumberOf(range.Last) + 1LL) * kSecondsInDay} {
    for (const TIcsEvent& event : calendar.Events) {
      if (!event.RecurrenceId || event.RecurrenceId->IsDate || event.AllDay()) continue;
      icaltimezone* zone = times_.ZoneOf(*event.RecurrenceId, times_.ZoneOf(event.Start));
      overridden_[event.Uid].insert(times_.Instant(*event.RecurrenceId, zone));
    }
  }

  void Add(const TIcsEvent& event, std::vector<TEventOccurrence>& out) {
    if (event.AllDay() || event.Cancelled) return;
    icaltimezone* zone = times_.ZoneOf(event.Start);
    const long long first = times_.Instant(event.Start, zone);
    const long long length =
        std::clamp(times_.Instant(event.End, times_.ZoneOf(event.End, zone)) - first, 0LL, kLengthLimit);
    for (long long instant : Starts(event, zone, first, length)) {
      const long long start = times_.Local(instant, zone);
      const long long end = times_.Local(instant + length, zone);
      if (window_.Touches(start, end)) out.push_back({&event, start, end});
    }
  }

 private:
  std::set<long long> Starts(const TIcsEvent& event, icaltimezone* zone, long long first, long long length) {
    std::set<long long> starts{first};
    if (event.RecurrenceId) return starts;
    for (const std::string& rule : event.Rules) FollowRule(rule, event, zone, length, starts);
    for (const TIcsTime& date : event.RecurrenceDates) {
      if (!date.IsDate) starts.insert(times_.Instant(date, times_.ZoneOf(date, zone)));
    }
    for (const TIcsTime& date : event.ExceptionDates) Exclude(date, zone, starts);
    if (auto moved = overridden_.find(event.Uid); moved != overridden_.end()) {
      for (long long instant : moved->second) starts.erase(instant);
    }
    return starts;
  }

  // An EXDATE given as a date takes out every start on that day of the series' zone.
  void Exclude(const TIcsTime& date, icaltimezone* zone, std::set<long long>& starts) {
    if (!date.IsDate) {
      starts.erase(times_.Instant(date, times_.ZoneOf(date, zone)));
      return;
    }
    const long long dayStart = times_.Instant(WallOf(date.Date, {}, zone), zone);
    starts.erase(starts.lower_bound(dayStart), starts.lower_bound(dayStart + kSecondsInDay));
  }

  void FollowRule(const std::string& text, const TIcsEvent& event, icaltimezone* zone, long long length,
                  std::set<long long>& starts) {
    icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    if (rule.freq == ICAL_NO_RECURRENCE) return;
    // Two days before the window cover any zone's distance from local time.
    const int skipTo = static_cast<int>(DayOf(window_.First - length)) - 2;
    // Only its weekday is asked: no need to go through its text.
    const icaltimetype start = WallFields(event.Start.Date, event.Start, zone);
    if (const std::optional<int> step = StepDays(rule, start)) {
      FollowSteps(rule, *step, event, zone, skipTo, starts);
    } else {
      FollowIterator(rule, event, zone, skipTo, starts);
    }
    std::free(rule.rscale);
  }

  void FollowSteps(const icalrecurrencetype& rule, int step, const TIcsEvent& event, icaltimezone* zone, int skipTo,
                   std::set<long long>& starts) {
    const int first = DayNumberOf(event.Start.Date);
    const bool hasUntil = icaltime_is_null_time(rule.until) == 0;
    const long long until =
        !hasUntil || rule.until.is_date
            ? 0
            : times_.Instant(rule.until, icaltime_is_utc(rule.until) ? icaltimezone_get_utc_timezone() : zone);
    long long k = skipTo > first ? (skipTo - first) / step : 0;
    for (int walked = 0; walked < kRuleIterationLimit && budget_ > 0; ++k, ++walked, --budget_) {
      if (rule.count > 0 && k >= rule.count) return;
      const long long day = first + k * step;
      if (day > DayNumberOf({9999, 12, 31})) return;
      const TDate date = DateOfDayNumber(static_cast<int>(day));
      const long long instant = times_.Instant(WallFields(date, event.Start, zone), zone);
      if (hasUntil && (rule.until.is_date ? day > DayNumberOf({rule.until.year, rule.until.month, rule.until.day})
                                          : instant > until))
        return;
      if (window_.Passed(instant)) return;
      starts.insert(instant);
    }
  }

  void FollowIterator(const icalrecurrencetype& rule, const TIcsEvent& event, icaltimezone* zone, int skipTo,
                      std::set<long long>& starts) {
    std::unique_ptr<icalrecur_iterator, TIteratorFree> iterator(
        icalrecur_iterator_new(rule, WallOf(event.Start.Date, event.Start, zone)));
    if (!iterator) return;
    // Without a COUNT the occurrences long before the window need not be walked through.
    if (rule.count == 0 && DayNumberOf(event.Start.Date) < skipTo)
      icalrecur_iterator_set_start(iterator.get(), WallOf(DateOfDayNumber(skipTo), event.Start, zone));
    for (int step = 0; step < kRuleIterationLimit && budget_ > 0; ++step, --budget_) {
      const icaltimetype next = icalrecur_iterator_next(iterator.get());
      if (icaltime_is_null_time(next)) return;
      const long long instant = times_.Instant(next, zone);
      if (window_.Passed(instant)) return;
      starts.insert(instant);
    }
  }

  TTimes times_;
  TWindow window_;
  std::map<std::string, std::set<long long>> overridden_;
  int budget_ = kCalendarIterationLimit;
};

}  // namespace

int LocalDayOf(long long seconds) { return static_cast<int>(DayOf(seconds)); }
int TEventOccurrence::FirstDay() const { return LocalDayOf(Start); }
int TEventOccurrence::LastDay() const { return LocalDayOf(End > Start ? End - 1 : Start); }

std::vector<TEventOccurrence> EventOccurrences(const TIcsCalendar& calendar, const TDayRange& range,
                                               const TLocalOffset& localOffset) {
  std::vector<TEventOccurrence> occurrences;
  for (const TAllDayOccurrence& day : AllDayOccurrences(calendar, range)) {
    const long long start = DayNumberOf(day.Start) * kSecondsInDay;
    occurrences.push_back({day.Event, start, start + day.Days * kSecondsInDay});
  }
  TTimedExpansion timed(calendar, range, localOffset);
  for (const TIcsEvent& event : calendar.Events) timed.Add(event, occurrences);
  std::stable_sort(occurrences.begin(), occurrences.end(),
                   [](const TEventOccurrence& a, const TEventOccurrence& b) { return a.Start < b.Start; });
  return occurrences;
}

}  // namespace zorvel
