#pragma once
#include <string>
#include <vector>

namespace zorvel {

// What a source's events do to the grid: every day an all-day event covers becomes a day
// off, or a working day (a Saturday worked for a bridged holiday); events are drawn as
// events.
enum class TSourceRole { Off, Work, Events };

// One calendar of the user's: a local iCalendar file (system text, as every path) or an
// address (http, https, or webcal, which means https).
struct TCalendarSource {
  TSourceRole Role = TSourceRole::Off;
  std::string Location;
  friend bool operator==(const TCalendarSource&, const TCalendarSource&) = default;
};

// The calendars the user chose, in the user's order.
struct TCalendarChoice {
  bool RussianHolidays = false;  // the Labour Code's holidays, built in
  std::vector<TCalendarSource> Sources;
  friend bool operator==(const TCalendarChoice&, const TCalendarChoice&) = default;
};

// How one source fared the last time it was read, for the dialog and the error lines.
struct TSourceState {
  std::string LastRead;  // the local date and time of the last good read; empty when never
  std::string Error;     // in Russian (UTF-8); empty when the last read went well
};

}  // namespace zorvel
