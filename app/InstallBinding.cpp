/*
 * Reads the calendar sources and turns them into the day marks and agenda that get painted.
 * ReadCalendarMarks derives the marks, the event days and the agenda from one reading of the
 * sources. BindInstallCommand wraps it with fetching allowed and runs the install on its result.
 */
#include "app/InstallBinding.h"

#include <cstdio>
#include <utility>

#include "calendars/MonthMarks.h"
#include "calendars/SourceReading.h"

namespace zorvel {
namespace {

// The day of a read, as a source's last read: the same text on every system.
std::string DayText(const TDate& day) {
  char text[16];
  // The remainders bound every field: even with minus signs the text is at most 5+1+3+1+3 = 13
  // characters, which fits in 16 with its terminator. 5 March 2024 gives 2024-03-05.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year % 10000, day.Month % 100, day.Day % 100);
  return text;
}

TAgendaTexts Agenda(const TCalendarStyle& style, const TCalendarChoice& choice,
                    const std::vector<const TIcsCalendar*>& calendars, TCalendarServices& services) {
  TAgendaTexts agenda;
  if (!style.Agenda.Shown || !services.UtcNow || services.Dates == nullptr) return agenda;
  const long long utc = services.UtcNow();
  // The offset is looked up for the UTC moment and added to it: with an offset of 3600, 1000
  // becomes 4600. Without LocalOffset, UTC serves as local time.
  const long long now = utc + (services.LocalOffset ? services.LocalOffset(utc) : 0);
  const std::vector<TAgendaEvent> events =
      UpcomingEvents(choice, calendars, now, style.Agenda.Lines, services.LocalOffset);
  agenda.Lines = AgendaTexts(events, *services.Dates, services.ToSystemText);
  agenda.Ellipsis = services.ToSystemText ? services.ToSystemText("…") : "…";
  return agenda;
}

}  // namespace

TCalendarReading ReadCalendarMarks(const TCalendarStyle& style, const TDate& today, const TCalendarChoice& choice,
                                   TCalendarServices& calendars, TSubscriptionRead subscriptions) {
  // KeptFolder must be set once there is a source, since calling an empty std::function throws.
  const std::string keptFolder = choice.Sources.empty() ? "" : calendars.KeptFolder();
  // A null fetcher is how KeptCopiesOnly reaches ReadSources.
  ICalendarFetcher* fetcher = subscriptions == TSubscriptionRead::Fetch ? &calendars.Fetcher : nullptr;
  const std::vector<TSourceReading> readings =
      ReadSources(choice, {calendars.Files, keptFolder, fetcher, DayText(today)});
  const std::vector<const TIcsCalendar*> read = ReadCalendars(readings);
  TCalendarReading reading;
  reading.Marks.Days = MonthDayMarks(choice, read, today.Year, today.Month);
  reading.Marks.EventDays = MonthEventDays(choice, read, today.Year, today.Month, calendars.LocalOffset);
  reading.Marks.Agenda = Agenda(style, choice, read, calendars);
  // The order matters: the refresh command pairs these states with the choice's sources by index.
  for (const TSourceReading& one : readings) reading.States.push_back(one.State);
  return reading;
}

TCalendarServices WithKeptFolder(const TCalendarServices& services, std::function<std::string()> keptFolder) {
  // Files and Fetcher are references and Dates is a pointer, so the copy shares those objects with
  // the original.
  TCalendarServices copy = services;
  copy.KeptFolder = std::move(keptFolder);
  return copy;
}

TInstallRunner BindInstallCommand(TInstallContext& context, TCalendarServices& calendars) {
  return [&context, &calendars](const TCalendarStyle& style, int weekStartCode, const TDate& today,
                                const TCalendarChoice& choice) {
    // The states come back only if the install succeeds; when RunInstallCommand throws, they are
    // lost with it.
    TCalendarReading reading = ReadCalendarMarks(style, today, choice, calendars, TSubscriptionRead::Fetch);
    RunInstallCommand(style, weekStartCode, today, context, reading.Marks);
    return reading.States;
  };
}

}  // namespace zorvel
