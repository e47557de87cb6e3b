#pragma once
#include "render/Canvas.h"
#include "render/Layout.h"
#include "render/LocaleNames.h"
#include "render/MonthModel.h"

namespace zorvel {

struct TCalendarStyle;

void PaintCalendar(TCanvas& canvas, const TCalendarStyle& style, const TMonthModel& model,
                   const TCalendarLayout& layout, ILocaleNames& names);

}  // namespace zorvel
