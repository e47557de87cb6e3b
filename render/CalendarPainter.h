#pragma once
#include <vector>

#include "render/AgendaLayout.h"
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

struct TCalendarStyle;

// Paints title, weekday names, dates and week numbers in the layout's places: each cell
// gets its class's translucent fill, frame and text, later cells over earlier ones. The
// brush is left clear.
void PaintCalendar(TCanvas& canvas, const TCalendarStyle& style, const TMonthModel& model,
                   const TCalendarLayout& layout, ILocaleNames& names);

// Each agenda line as a cell of the events class, in the dates' font.
void PaintAgenda(TCanvas& canvas, const TCalendarStyle& style, const std::vector<TAgendaLine>& lines);

}  // namespace zorvel
