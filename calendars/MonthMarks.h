#pragma once
#include <vector>

#include "calendars/CalendarSource.h"
#include "calendars/IcsCalendar.h"
#include "calendars/LocalTime.h"
#include "render/MonthModel.h"

namespace zorvel {

// The month's days as the user's calendars mark them: a day an all-day event of a `work`
// source covers is a working day, else a day a law's holiday or an `off` source's event
// covers is a day off. `calendars` stands beside choice.Sources, one for each; a source
// that could not be read has none and marks nothing. Events sources mark nothing.
TDayMarks MonthDayMarks(const TCalendarChoice& choice, const std::vector<const TIcsCalendar*>& calendars, int year,
                        int month);

// The month's days on which an event of an `events` source takes place, in local time.
TEventDays MonthEventDays(const TCalendarChoice& choice, const std::vector<const TIcsCalendar*>& calendars, int year,
                          int month, const TLocalOffset& localOffset);

}  // namespace zorvel
