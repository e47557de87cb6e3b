#include "app/InstallBinding.h"

#include <cstdio>

#include "calendars/MonthMarks.h"
#include "calendars/SourceReading.h"

namespace zorvel {
namespace {

// The day of a read, as a source's last read: the same text on every system.
std::string DayText(const TDate& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year % 10000, day.Month % 100, day.Day % 100);
  return text;
}

TAgendaTexts Agenda(const TCalendarStyle& style, const TCalendarChoice& choice,
                    const std::vector<const TIcsCalendar*>& calendars, TCalendarServices& services) {
  TAgendaTexts agenda;
  if (!style.Agenda.Shown || !services.UtcNow || services.Dates == nullptr) return agenda;
  const long long utc = services.UtcNow();
  const long long now = utc + (services.LocalOffset ? services.LocalOffset(utc) : 0);
  const std::vector<TAgendaEvent> events =
      UpcomingEvents(choice, calendars, now, style.Agenda.Lines, services.LocalOffset);
  agenda.Lines = AgendaTexts(events, *services.Dates, services.ToSystemText);
  agenda.Ellipsis = services.ToSystemText ? services.ToSystemText("…") : "…";
  return agenda;
}

}  // namespace

TInstallRunner BindInstallCommand(TInstallContext& context, TCalendarServices& calendars) {
  return [&context, &calendars](const TCalendarStyle& style, int weekStartCode, const TDate& today,
                                const TCalendarChoice& choice) {
    const std::string keptFolder = choice.Sources.empty() ? "" : calendars.KeptFolder();
    const std::vector<TSourceReading> readings =
        ReadSources(choice, {calendars.Files, keptFolder, &calendars.Fetcher, DayText(today)});
    const std::vector<const TIcsCalendar*> read = ReadCalendars(readings);
    TCalendarMarks marks;
    marks.Days = MonthDayMarks(choice, read, today.Year, today.Month);
    marks.EventDays = MonthEventDays(choice, read, today.Year, today.Month, calendars.LocalOffset);
    marks.Agenda = Agenda(style, choice, read, calendars);
    RunInstallCommand(style, weekStartCode, today, context, marks);
    TSourceStates states;
    for (const TSourceReading& reading : readings) states.push_back(reading.State);
    return states;
  };
}

}  // namespace zorvel
