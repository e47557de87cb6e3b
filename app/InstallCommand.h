#pragma once
#include <string>
#include <vector>

#include "desktop/DesktopServices.h"
#include "render/BitmapDevice.h"
#include "render/CalendarStyle.h"
#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

// The services the install command draws on; all belong to the platform layer.
struct TInstallContext {
  IGraphicsPlatform& Graphics;
  IDesktopServices& Desktop;
  ILocaleNames& Names;
};

// Today's calendar on the chosen picture, written and made the wallpaper: sets the
// desktop colour, composes, measures, lays out, paints and installs, in that order.
// Any failure throws and stops the command at its step (the desktop colour stays set).
// Returns the path of the wallpaper file written.
// What the user's calendars say of the month (nothing: the weekday rule alone, no events).
// The agenda's lines and the ellipsis that ends a cut one, system text.
struct TAgendaTexts {
  std::vector<std::string> Lines;
  std::string Ellipsis;
};

struct TCalendarMarks {
  TDayMarks Days{};
  TEventDays EventDays{};
  TAgendaTexts Agenda;  // drawn when the style shows the agenda and there are lines
};

std::string RunInstallCommand(const TCalendarStyle& style, int weekStartCode, const TDate& today,
                              TInstallContext& context, const TCalendarMarks& marks = {});

}  // namespace zorvel
