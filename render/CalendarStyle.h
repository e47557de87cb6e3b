#pragma once
#include <array>
#include <string>

#include "render/Color.h"
#include "render/Font.h"

namespace zorvel {

enum TElementKind { ekJour = 0, ekJourEnCours, ekNoSemaine, ekWeekEnd, ekSemaine, ekMois, ekEvenement };
constexpr int ElementKindCount = 7;
// The first six classes, in this order, are those lines 7 and 8 of the settings file and
// the main window's rows hold; the events class came later and has a line of its own.
constexpr int FirstElementKindCount = 6;

// Frame kinds are the raw item index of a frame combo box: -1 when nothing is selected,
// and any value outside 1..3 draws nothing.
enum TFrameKind { fkNone = 0, fkWide = 1, fkNarrow = 2, fkDouble = 3 };

enum TPositionCode {
  pcCentre = 0,
  pcTopLeft,
  pcTop,
  pcTopRight,
  pcRight,
  pcBottomRight,
  pcBottom,
  pcBottomLeft,
  pcLeft
};

enum TOrientation { orHorizontal = 0, orVertical = 1 };
enum TDayNameForm { dnFull = 0, dnShort = 1, dnInitial = 2 };
enum TMonthNameForm { mnFull = 0, mnShort = 1 };
enum TWeekStart { wsMonday = 0, wsSunday = 1 };
enum TPictureArrangement { paCentre = 0, paTile = 1, paStretch = 2 };

struct TElementStyle {
  TColor TextColor = clBlack;
  TColor BackColor = clBlack;
  int Frame = -1;  // TFrameKind, or -1
  TColor FrameColor = clBlack;
  int Transparency = 0;  // percent of the picture that shows through BackColor
  friend bool operator==(const TElementStyle&, const TElementStyle&) = default;
};

// The list of the next events beside the grid.
struct TAgendaStyle {
  bool Shown = false;
  int Lines = 5;  // 1..10
  friend bool operator==(const TAgendaStyle&, const TAgendaStyle&) = default;
};
constexpr int kAgendaLinesMin = 1;
constexpr int kAgendaLinesMax = 10;

class IPicture;

// One consistent snapshot of everything that decides how a calendar looks and where it
// goes. Enumerated fields are plain ints: a damaged settings file can put any value in
// them, and every consumer has a rule for values out of range.
struct TCalendarStyle {
  std::array<TElementStyle, ElementKindCount> Elements{};
  TFont DateFont;
  TFont DayNameFont;
  TFont MonthFont;
  int Orientation = orVertical;
  int WeeksPerLine = 1;
  int DayNameForm = dnFull;
  int MonthNameForm = mnFull;
  int WeekStart = wsMonday;
  bool ShowYear = true;
  bool ShowWeekNumbers = false;
  int ColumnGap = 1;
  int RowGap = 1;
  int MarginLeft = 10;
  int MarginTop = 20;
  int MarginRight = 10;
  int MarginBottom = 10;
  int CalendarPosition = pcBottom;
  int PicturePosition = pcCentre;
  int PictureArrangement = paStretch;
  IPicture* Picture = nullptr;  // not owned; null when no picture is chosen
  TColor DesktopColor = RGBColor(70, 136, 136);
  TAgendaStyle Agenda;
  friend bool operator==(const TCalendarStyle&, const TCalendarStyle&) = default;
};

// The main window's design values.
TCalendarStyle DefaultCalendarStyle();

// The number (1 = Sunday .. 7 = Saturday) of the week's last day: 1 for weeks from
// Monday, 7 for weeks from Sunday.
int WeekStartCode(int weekStart);

}  // namespace zorvel
