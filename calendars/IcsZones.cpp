/*
 * Decides which VTIMEZONE texts may be used and turns TZIDs into libical zones. ReadableZoneId
 * vets a text while the calendar is read; TZoneSet later parses the kept text again, when a time
 * first names that zone, and falls back on libical's built-in zones. Zones made from the
 * calendar's own texts are freed with the set, so pointers from Find must not be used after it.
 */
#include "calendars/IcsZones.h"

#include <memory>

namespace zorvel {
namespace {

// Far more than the zones of the zone database hold, far less than makes libical's
// expansion of them costly.
constexpr int kZoneRuleLimit = 16;
constexpr int kZonePartLimit = 400;
constexpr int kZoneDateLimit = 2000;

struct TComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using TComponent = std::unique_ptr<icalcomponent, TComponentFree>;

// A zone's change happens once a year on a day of one month.
bool IsYearlyChange(const icalrecurrencetype& rule) {
  // The last Sunday of March has one BYMONTH and one BYDAY entry. Seven month days are allowed
  // because a second Sunday can be written as a Sunday from the 8th to the 14th.
  return rule.freq == ICAL_YEARLY_RECURRENCE && RuleListLength(rule.by_second) == 0 &&
         RuleListLength(rule.by_minute) == 0 && RuleListLength(rule.by_hour) == 0 &&
         RuleListLength(rule.by_year_day) == 0 && RuleListLength(rule.by_week_no) == 0 &&
         RuleListLength(rule.by_set_pos) == 0 && RuleListLength(rule.by_month) <= 1 &&
         RuleListLength(rule.by_day) <= 1 && RuleListLength(rule.by_month_day) <= 7;
}

// The counts run over all the parts of the zone together, so many small parts can't add up past
// the limits.
bool HasBoundedRules(icalcomponent* zone) {
  int parts = 0, rules = 0, dates = 0;
  for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part != nullptr;
       part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
    if (++parts > kZonePartLimit) return false;
    for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
      if (++rules > kZoneRuleLimit || !IsYearlyChange(icalproperty_get_rrule(p))) return false;
    }
    dates += icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY);
    if (dates > kZoneDateLimit) return false;
  }
  return true;
}

TComponent ParseZone(std::string_view text) {
  if (text.size() > kEventTextLimit) return nullptr;
  // The view has no terminating zero of its own, and libical reads up to one.
  const std::string copy(text);
  TComponent root(icalparser_parse_string(copy.c_str()));
  if (!root) return nullptr;
  if (icalcomponent_isa(root.get()) == ICAL_VTIMEZONE_COMPONENT) return root;
  icalcomponent* zone = icalcomponent_get_first_component(root.get(), ICAL_VTIMEZONE_COMPONENT);
  if (zone == nullptr) return nullptr;
  // Detached from the root first; otherwise freeing the root would free the zone that is being
  // returned.
  icalcomponent_remove_component(root.get(), zone);
  return TComponent(zone);
}

// The first lookup knows TZIDs that carry libical's own prefix, the second takes a plain location
// name such as Europe/Berlin.
icaltimezone* BuiltinZone(const std::string& tzid) {
  if (icaltimezone* zone = icaltimezone_get_builtin_timezone_from_tzid(tzid.c_str())) return zone;
  return icaltimezone_get_builtin_timezone(tzid.c_str());
}

}  // namespace

std::optional<std::string> ReadableZoneId(std::string_view text) {
  TComponent zone = ParseZone(text);
  if (!zone || !HasBoundedRules(zone.get())) return std::nullopt;
  icalproperty* id = icalcomponent_get_first_property(zone.get(), ICAL_TZID_PROPERTY);
  const char* tzid = id == nullptr ? nullptr : icalproperty_get_tzid(id);
  if (tzid == nullptr || *tzid == '\0') return std::nullopt;
  return std::string(tzid);
}

TZoneSet::~TZoneSet() {
  // Built-in zones belong to libical and are not in own_, so they are not freed here.
  for (icaltimezone* zone : own_) icaltimezone_free(zone, 1);
}

icaltimezone* TZoneSet::Find(const std::string& tzid) {
  if (tzid.empty()) return nullptr;
  if (auto found = found_.find(tzid); found != found_.end()) return found->second;
  icaltimezone* zone = Own(tzid);
  if (zone == nullptr) zone = BuiltinZone(tzid);
  // A null is remembered as well, so an unknown TZID is searched for only once.
  found_[tzid] = zone;
  return zone;
}

icaltimezone* TZoneSet::Own(const std::string& tzid) {
  const auto text = calendar_.Zones.find(tzid);
  if (text == calendar_.Zones.end()) return nullptr;
  TComponent component = ParseZone(text->second);
  if (!component) return nullptr;
  icaltimezone* zone = icaltimezone_new();
  // On failure the component still belongs to the unique_ptr, which frees it on return; only the
  // new zone has to be freed by hand.
  if (icaltimezone_set_component(zone, component.get()) == 0) {
    icaltimezone_free(zone, 1);
    return nullptr;
  }
  component.release();  // the zone owns it now
  own_.push_back(zone);
  return zone;
}

}  // namespace zorvel
