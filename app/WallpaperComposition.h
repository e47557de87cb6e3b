#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/BitmapDevice.h"
#include "render/CalendarStyle.h"
#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

// The agenda's lines and the ellipsis that ends a cut one, system text.
struct TAgendaTexts {
  std::vector<std::string> Lines;
  std::string Ellipsis;
};

// What the user's calendars say of the month (nothing: the weekday rule alone, no events).
struct TCalendarMarks {
  TDayMarks Days{};
  TEventDays EventDays{};
  TAgendaTexts Agenda;  // drawn when the style shows the agenda and there are lines
};

// The primary screen and the day the wallpaper is made for.
struct TWallpaperScene {
  TSize Screen;
  // Where the calendar goes, as the desktop publishes it (nothing: the whole screen).
  std::optional<TRect> WorkArea;
  TDate Today;
  int WeekStartCode = 1;
  friend bool operator==(const TWallpaperScene&, const TWallpaperScene&) = default;
};

// Makes the bitmap the calendar is painted on: the desktop colour and the picture at the
// screen's size. ComposeBackground unless a caller keeps placed backgrounds.
using TBackgroundMaker = std::function<std::unique_ptr<IBitmapDevice>(const TCalendarStyle& style,
                                                                      IGraphicsPlatform& graphics, TSize screen)>;

// The primary screen's wallpaper: background, calendar and agenda, nothing written or
// installed. What the install writes and what the preview shows both come from here.
std::unique_ptr<IBitmapDevice> ComposeWallpaper(const TCalendarStyle& style, const TWallpaperScene& scene,
                                                const TCalendarMarks& marks, IGraphicsPlatform& graphics,
                                                ILocaleNames& names, const TBackgroundMaker& background = {});

}  // namespace zorvel
