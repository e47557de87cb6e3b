#include "calendars/IcsCalendar.h"

#include <libical/ical.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/Error.h"
#include "calendars/DayNumber.h"
#include "calendars/IcsZones.h"

namespace zorvel {
namespace {

constexpr size_t kSummaryLimit = 1024;
// Reading events is most of an install with a large subscription: a few threads share it
// when there are enough events to pay for them. Only events of a real size are handed
// around, so that the trees libical builds for several at once stay small.
constexpr unsigned kReadingThreads = 4;
constexpr size_t kEventsPerThread = 100;
constexpr size_t kSharedEventTextLimit = 16 * 1024;
constexpr int kSecondsPerDay = 24 * 60 * 60;

struct TComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using TComponent = std::unique_ptr<icalcomponent, TComponentFree>;

TIcsTime TimeOf(const icaltimetype& time, const char* zone) {
  TIcsTime result;
  result.Date = {time.year, time.month, time.day};
  result.IsDate = time.is_date != 0;
  if (!result.IsDate) {
    result.Hour = time.hour;
    result.Minute = time.minute;
    result.Second = time.second;
  }
  result.IsUtc = icaltime_is_utc(time) != 0;
  if (zone != nullptr) result.TimeZone = zone;
  return result;
}

bool IsUsable(const icaltimetype& time) {
  return icaltime_is_null_time(time) == 0 && icaltime_is_valid_time(time) != 0 && time.month >= 1 && time.month <= 12 &&
         time.day >= 1 && time.day <= DaysInMonth(time.year, time.month);
}

const char* ZoneOf(icalproperty* property) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  return tzid == nullptr ? nullptr : icalparameter_get_tzid(tzid);
}

template <typename Each>
void ForEachProperty(icalcomponent* event, icalproperty_kind kind, Each&& each) {
  for (icalproperty* p = icalcomponent_get_first_property(event, kind); p != nullptr;
       p = icalcomponent_get_next_property(event, kind))
    each(p);
}

std::string TextOf(const char* text, size_t limit) {
  if (text == nullptr) return "";
  std::string value(text);
  if (value.size() > limit) value.resize(limit);
  return value;
}

// DTEND is exclusive; a DURATION counts whole days; neither makes one day.
void TakeSpan(icalcomponent* event, icalproperty* start, TIcsEvent& result) {
  icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
  icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
  result.End = result.Start;
  if (end != nullptr && IsUsable(icalproperty_get_dtend(end))) {
    result.End = TimeOf(icalproperty_get_dtend(end), ZoneOf(end));
    if (result.AllDay()) result.Days = DayNumberOf(result.End.Date) - DayNumberOf(result.Start.Date);
  } else if (duration != nullptr) {
    const icaldurationtype span = icalproperty_get_duration(duration);
    const long long seconds = icaldurationtype_as_int(span);
    if (result.AllDay()) {
      result.Days = static_cast<int>(std::min<long long>(seconds / kSecondsPerDay, 1 << 24));
    } else if (seconds > 0) {
      const icaltimetype end = icaltime_add(icalproperty_get_dtstart(start), span);
      if (IsUsable(end)) result.End = TimeOf(end, ZoneOf(start));
    }
  }
  if (result.Days < 1) result.Days = 1;
}

void TakeRecurrences(icalcomponent* event, TIcsEvent& result) {
  ForEachProperty(event, ICAL_RRULE_PROPERTY, [&](icalproperty* p) {
    const icalrecurrencetype rule = icalproperty_get_rrule(p);
    if (rule.freq == ICAL_NO_RECURRENCE) return;
    if (const char* text = icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&rule)))
      result.Rules.emplace_back(text);
  });
  ForEachProperty(event, ICAL_RDATE_PROPERTY, [&](icalproperty* p) {
    const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
    const icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
    if (IsUsable(time)) result.RecurrenceDates.push_back(TimeOf(time, ZoneOf(p)));
  });
  ForEachProperty(event, ICAL_EXDATE_PROPERTY, [&](icalproperty* p) {
    // Its value as written, the TZID taken apart as for the other times: libical's getter
    // looks the TZID up in its list of zones by name, most of the reading of a calendar of
    // series in named zones.
    const icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(p));
    if (IsUsable(time)) result.ExceptionDates.push_back(TimeOf(time, ZoneOf(p)));
  });
  if (icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
    const icaltimetype time = icalproperty_get_recurrenceid(id);
    if (IsUsable(time)) result.RecurrenceId = TimeOf(time, ZoneOf(id));
  }
}

std::optional<TIcsEvent> EventOf(icalcomponent* event) {
  icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (start == nullptr || !IsUsable(icalproperty_get_dtstart(start))) return std::nullopt;
  TIcsEvent result;
  result.Start = TimeOf(icalproperty_get_dtstart(start), ZoneOf(start));
  result.Uid = TextOf(icalcomponent_get_uid(event), kSummaryLimit);
  result.Summary = TextOf(icalcomponent_get_summary(event), kSummaryLimit);
  result.Cancelled = icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
  TakeSpan(event, start, result);
  TakeRecurrences(event, result);
  return result;
}

std::optional<TIcsEvent> ParseEvent(std::string_view text) {
  if (text.size() > kEventTextLimit) return std::nullopt;
  const std::string copy(text);  // libical reads up to a terminating zero
  TComponent root(icalparser_parse_string(copy.c_str()));
  if (!root) return std::nullopt;
  icalcomponent* event = icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT
                             ? root.get()
                             : icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
  return event == nullptr ? std::nullopt : EventOf(event);
}

// Each event is a libical tree of its own, and libical keeps its scratch buffers and its
// error state per thread, so events are read side by side; whatever is thrown in a helper
// is thrown here. Where no thread can be had, this one reads them all: the same events.
class TEventReading {
 public:
  explicit TEventReading(const std::vector<std::string_view>& texts) : texts_(texts), events_(texts.size()) {}

  std::vector<std::optional<TIcsEvent>> Read() {
    std::vector<std::thread> helpers;
    const size_t wanted = std::min<size_t>(kReadingThreads, texts_.size() / kEventsPerThread);
    for (size_t i = 1; i < wanted; ++i) {
      try {
        helpers.emplace_back([this] { ReadShared(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    ReadShared();
    for (std::thread& helper : helpers) helper.join();
    if (failure_) std::rethrow_exception(failure_);
    for (size_t i = 0; i < texts_.size(); ++i) {
      if (texts_[i].size() > kSharedEventTextLimit) events_[i] = ParseEvent(texts_[i]);
    }
    return std::move(events_);
  }

 private:
  void ReadShared() {
    try {
      for (size_t i = next_++; i < texts_.size(); i = next_++) {
        if (texts_[i].size() <= kSharedEventTextLimit) events_[i] = ParseEvent(texts_[i]);
      }
    } catch (...) {
      const std::lock_guard lock(failureMutex_);
      if (!failure_) failure_ = std::current_exception();
      next_ = texts_.size();
    }
  }

  const std::vector<std::string_view>& texts_;
  std::vector<std::optional<TIcsEvent>> events_;
  std::atomic<size_t> next_{0};
  std::mutex failureMutex_;
  std::exception_ptr failure_;
};

}  // namespace

TIcsCalendar ReadIcsCalendar(std::string_view text) {
  if (text.size() > kCalendarTextLimit) throw TError("Календарь больше 16 МиБ");
  icalerror_set_errors_are_fatal(0);
  TIcsCalendar calendar;
  const TCalendarTexts texts = CalendarTexts(text);
  for (const std::string_view zone : texts.Zones) {
    if (std::optional<std::string> tzid = ReadableZoneId(zone)) calendar.Zones.emplace(*tzid, zone);
  }
  // libical builds the whole tree of a text at about sixteen times its size: each event
  // is handed to it alone, so that a large calendar costs what its events are worth.
  for (std::optional<TIcsEvent>& parsed : TEventReading(texts.Events).Read()) {
    if (parsed) {
      calendar.Events.push_back(std::move(*parsed));
    } else {
      ++calendar.SkippedEvents;
    }
  }
  return calendar;
}

}  // namespace zorvel
