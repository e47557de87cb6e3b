/*
 * Converts between TSettingsRecord, the settings file's lines as plain values, and TSettings,
 * which the program works with. The tables near the top pair stored numbers with fields, and
 * SettingsFromRecord and RecordFromSettings walk the same tables, so an entry added there is both
 * read and written. Reading starts from default settings and corrects or skips values out of
 * range. Lines after the tenth go through a second table of keys, each with a Take and a Give
 * function, and lines that no key can read are carried through to the next save unchanged.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <charconv>

#include "settings/SettingsLimits.h"
#include "settings/TextTrim.h"

namespace zorvel {
namespace {

// How a stored number becomes a field: brought into the control's range (or, for a
// combo box, no item outside it), then moved by the offset.
struct TRule {
  TValueRange Range;
  // Added after the range check, so Range applies to the number in the file and not to the field.
  int Offset = 0;
  bool OutsideSelectsNothing = false;
};

// With offset 1, a stored 1 within the range becomes field 2. The -1 for "nothing selected" is
// returned without the offset. For the frame, whose offset is 0, it is written back as -1, lies
// outside the range again and so reads as -1 once more.
int Taken(const TRule& rule, int stored) {
  if (rule.OutsideSelectsNothing && (stored < rule.Range.Min || stored > rule.Range.Max)) return -1;
  return std::clamp(stored, rule.Range.Min, rule.Range.Max) + rule.Offset;
}

// Undoes the offset without any clamping, so a field is expected to hold a value that Taken could
// have produced.
int Stored(const TRule& rule, int field) { return field - rule.Offset; }

// Line 1, number by number.
struct TGeneralNumber {
  TGeneralSetting Position;
  int TCalendarStyle::*Field;
  TRule Rule;
};

// Each entry names its own position on the line, so the order of entries here is free. In
// kElementColors and kElementNumbers the order is the file's order, and moving an entry there
// changes how existing files are read.
constexpr TGeneralNumber kGeneralNumbers[] = {
    {gsSens, &TCalendarStyle::Orientation, {ItemIndexRange(kOrientationItems)}},
    {gsCalendarPosition, &TCalendarStyle::CalendarPosition, {kAnyValue}},
    {gsPicturePosition, &TCalendarStyle::PicturePosition, {kAnyValue}},
    {gsSemaine, &TCalendarStyle::WeeksPerLine, {ItemIndexRange(kWeeksPerLineItems), 1}},
    {gsSpinEdit1, &TCalendarStyle::ColumnGap, {kGapRange}},
    {gsSpinEdit2, &TCalendarStyle::RowGap, {kGapRange}},
    {gsJoursemaine, &TCalendarStyle::DayNameForm, {ItemIndexRange(kDayNameFormItems)}},
    {gsDebutsemaine, &TCalendarStyle::WeekStart, {ItemIndexRange(kWeekStartItems)}},
    {gsArrangeImage, &TCalendarStyle::PictureArrangement, {ItemIndexRange(kPictureArrangementItems)}},
    {gsLibellemois, &TCalendarStyle::MonthNameForm, {ItemIndexRange(kMonthNameFormItems)}},
    {gsMMGauche, &TCalendarStyle::MarginLeft, {kMarginRange}},
    {gsMMDroite, &TCalendarStyle::MarginRight, {kMarginRange}},
    {gsMMHaut, &TCalendarStyle::MarginTop, {kMarginRange}},
    {gsMMBas, &TCalendarStyle::MarginBottom, {kMarginRange}},
};

// Line 1's check boxes: 1 ticks, 0 unticks, anything else leaves the design state.
struct TGeneralTick {
  TGeneralSetting Position;
  bool TCalendarStyle::*Field;
};

constexpr TGeneralTick kGeneralTicks[] = {
    {gsAfficheSemaine, &TCalendarStyle::ShowWeekNumbers},
    {gsAfficheannee, &TCalendarStyle::ShowYear},
};

// Line 7, per element class.
constexpr TColor TElementStyle::*kElementColors[] = {&TElementStyle::TextColor, &TElementStyle::BackColor,
                                                     &TElementStyle::FrameColor};

// Line 8, per element class.
struct TElementNumber {
  int TElementStyle::*Field;
  TRule Rule;
};

constexpr TElementNumber kElementNumbers[] = {
    {&TElementStyle::Frame, {{0, kFrameKindItems - 1}, 0, true}},
    {&TElementStyle::Transparency, {kTransparencyRange}},
};

// Lines 3 to 6: Panel3, Panel1, Panel2.
constexpr TFont TCalendarStyle::*kFonts[FontPanelCount] = {&TCalendarStyle::DateFont, &TCalendarStyle::DayNameFont,
                                                           &TCalendarStyle::MonthFont};

// Line 10: only 1 ticks a box.
constexpr bool TSettings::*kAutoRun[] = {&TSettings::AutoInstall, &TSettings::CloseAfterInstall};

constexpr size_t kColorsPerElement = std::size(kElementColors);
constexpr size_t kNumbersPerElement = std::size(kElementNumbers);
static_assert(kColorsPerElement * FirstElementKindCount == std::tuple_size_v<decltype(TSettingsRecord::Colors)>);
static_assert(kNumbersPerElement * FirstElementKindCount ==
              std::tuple_size_v<decltype(TSettingsRecord::FramesAndTransparencies)>);
// Compares totals and not positions, so a new entry also needs a position that no other entry
// uses.
static_assert(std::size(kGeneralNumbers) + std::size(kGeneralTicks) == GeneralSettingCount);

// The longest face name a font holds.
constexpr size_t kMaxFaceNameLength = 31;

// A code outside 0..3 leaves the style as it was.
void ApplyFontStyle(TFont& font, int code) {
  if (code < kStyleNone || code > kStyleBoldItalic) return;
  font.Bold = (code & kStyleBold) != 0;
  font.Italic = (code & kStyleItalic) != 0;
  // The code has no bits for underline and strike-out, so a readable code clears both.
  font.Underline = false;
  font.StrikeOut = false;
}

void TakeFont(TFont& font, const std::string& faceName, int size, int styleCode, int pixelsPerInch) {
  // Trimmed again after the cut, which may end the name on a blank: the file written at
  // close must read back as the same name. An empty name leaves the design face.
  const std::string face = TrimControls(LeadingCharacters(TrimControls(faceName), kMaxFaceNameLength));
  if (!face.empty()) font.Name = face;
  // The file holds a size and the font a height, so the conversion depends on pixelsPerInch.
  // Reading and saving need the same value for the size to come back.
  font.Height = FontHeightFromSize(size, pixelsPerInch);
  ApplyFontStyle(font, styleCode);
  font.Charset = RUSSIAN_CHARSET_CODE;
}

// The lines after the tenth, one key each. A line this version cannot read (another key, or
// a value of a later version) is kept as it stands.
struct TLaterLineKey {
  // Compared with the whole text before the line's first '=', case included: "Holiday=ru" does not
  // match "Holidays".
  const char* Key;
  // Takes the value into the settings; false when it is no value of this version's.
  bool (*Take)(TSettings& settings, const std::string& value);
  // The key's lines for the settings, in their order.
  std::vector<std::string> (*Give)(const TSettings& settings);
};

struct TRoleName {
  TSourceRole Role;
  const char* Name;
};
// Serves both directions. A role without an entry here would get no line from GiveCalendars, and
// its source would be lost on saving.
constexpr TRoleName kRoleNames[] = {
    {TSourceRole::Off, "off"}, {TSourceRole::Work, "work"}, {TSourceRole::Events, "events"}};

bool TakeHolidays(TSettings& settings, const std::string& value) {
  if (value != "ru") return false;
  settings.Calendars.RussianHolidays = true;
  return true;
}

std::vector<std::string> GiveHolidays(const TSettings& settings) {
  // The switched-off state has no line of its own: it is stored by leaving the line out.
  if (!settings.Calendars.RussianHolidays) return {};
  return {"Holidays=ru"};
}

bool TakeCalendar(TSettings& settings, const std::string& value) {
  // Splits at the first blank alone, so a location may contain blanks itself: "work my days.ics"
  // gives the role "work" and the location "my days.ics". A missing or empty location makes the
  // line unreadable.
  const size_t blank = value.find(' ');
  if (blank == std::string::npos || blank + 1 == value.size()) return false;
  for (const TRoleName& role : kRoleNames) {
    if (value.compare(0, blank, role.Name) == 0) {
      // Adds to the list and does not replace it, so several Calendar lines build up their sources
      // in file order.
      settings.Calendars.Sources.push_back({role.Role, value.substr(blank + 1)});
      return true;
    }
  }
  return false;
}

std::vector<std::string> GiveCalendars(const TSettings& settings) {
  std::vector<std::string> lines;
  for (const TCalendarSource& source : settings.Calendars.Sources) {
    for (const TRoleName& role : kRoleNames) {
      if (role.Role == source.Role) lines.push_back(std::string("Calendar=") + role.Name + " " + source.Location);
    }
  }
  return lines;
}

// Whole numbers separated by single blanks, exactly `count` of them; nothing else.
bool ReadNumbers(const std::string& value, int* numbers, size_t count) {
  const char* position = value.data();
  const char* const end = value.data() + value.size();
  for (size_t i = 0; i < count; ++i) {
    // A second blank in a row is left for from_chars, which does not skip blanks and fails on it.
    // So "1  5" is refused, as is "1 5 " by the check at the end.
    if (i > 0 && (position == end || *position++ != ' ')) return false;
    const auto [next, error] = std::from_chars(position, end, numbers[i]);
    // A number too large for int is an error as well. Numbers already read stay in the array after
    // a failure, so callers have to look at the result before using them.
    if (error != std::errc() || next == position) return false;
    position = next;
  }
  return position == end;
}

std::string NumbersText(std::initializer_list<int> numbers) {
  std::string text;
  for (int number : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number);
  }
  return text;
}

// As line 7 and line 8 hold a class: its colours, then its frame and transparency, under
// the same rules.
bool TakeEventStyle(TSettings& settings, const std::string& value) {
  // Three colours, then two numbers, five in all. A wrong count refuses the line, but a frame or
  // transparency out of range is corrected by its rule and the line is still taken.
  int numbers[kColorsPerElement + kNumbersPerElement];
  if (!ReadNumbers(value, numbers, std::size(numbers))) return false;
  TElementStyle& element = settings.Style.Elements[ekEvenement];
  for (size_t i = 0; i < kColorsPerElement; ++i) element.*kElementColors[i] = numbers[i];
  for (size_t i = 0; i < kNumbersPerElement; ++i) {
    const TElementNumber& n = kElementNumbers[i];
    element.*n.Field = Taken(n.Rule, numbers[kColorsPerElement + i]);
  }
  return true;
}

std::vector<std::string> GiveEventStyle(const TSettings& settings) {
  const TElementStyle& element = settings.Style.Elements[ekEvenement];
  // A style equal to the design style writes no line, and reading a file without one gives the
  // design style again.
  if (element == DefaultCalendarStyle().Elements[ekEvenement]) return {};
  // The indexes 0 and 1 rely on the frame coming before the transparency in kElementNumbers, and
  // the order of the five values has to match what TakeEventStyle reads.
  return {"EventStyle=" + NumbersText({element.TextColor, element.BackColor, element.FrameColor,
                                       Stored(kElementNumbers[0].Rule, element.Frame),
                                       Stored(kElementNumbers[1].Rule, element.Transparency)})};
}

bool TakeAgenda(TSettings& settings, const std::string& value) {
  int numbers[2];
  if (!ReadNumbers(value, numbers, 2) || (numbers[0] != 0 && numbers[0] != 1)) return false;
  // Out-of-range values are refused here and not clamped, so such a line is kept as text and the
  // agenda stays at its defaults.
  if (numbers[1] < kAgendaLinesMin || numbers[1] > kAgendaLinesMax) return false;
  settings.Style.Agenda = {numbers[0] == 1, numbers[1]};
  return true;
}

std::vector<std::string> GiveAgenda(const TSettings& settings) {
  const TAgendaStyle& agenda = settings.Style.Agenda;
  if (agenda == TAgendaStyle{}) return {};
  return {"Agenda=" + NumbersText({agenda.Shown ? 1 : 0, agenda.Lines})};
}

// The order also decides where new lines go: keys that the file did not have are appended in this
// order.
constexpr TLaterLineKey kLaterLineKeys[] = {
    {"Holidays", TakeHolidays, GiveHolidays},
    {"Calendar", TakeCalendar, GiveCalendars},
    {"EventStyle", TakeEventStyle, GiveEventStyle},
    {"Agenda", TakeAgenda, GiveAgenda},
};
constexpr size_t kLaterLineKeyCount = std::size(kLaterLineKeys);

// The index of the key of this version's that reads the line, or kLaterLineKeyCount.
size_t KeyOf(const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return kLaterLineKeyCount;
  for (size_t k = 0; k < kLaterLineKeyCount; ++k) {
    if (line.compare(0, equals, kLaterLineKeys[k].Key) != 0) continue;
    // The value is tried on throwaway settings. A known key with an unreadable value then counts
    // as unknown, and its line is preserved instead of being replaced on saving.
    TSettings probe;
    return kLaterLineKeys[k].Take(probe, line.substr(equals + 1)) ? k : kLaterLineKeyCount;
  }
  return kLaterLineKeyCount;
}

void TakeLaterLines(const std::vector<std::string>& lines, TSettings& settings) {
  // Lines that are understood are kept too, because GiveLaterLines needs them to find the places
  // each key had in the file.
  settings.LaterLines = lines;
  // When a key with a single value appears twice, the later line wins.
  for (const std::string& line : lines) {
    const size_t k = KeyOf(line);
    if (k < kLaterLineKeyCount) kLaterLineKeys[k].Take(settings, line.substr(line.find('=') + 1));
  }
}

// A key's lines take the places its lines had, in order: fewer leave the last places
// empty, more follow its last place; a key the file did not have goes at the end. Every
// other line stays where it was.
std::vector<std::string> GiveLaterLines(const TSettings& settings) {
  std::array<std::vector<std::string>, kLaterLineKeyCount> given;
  // Counted before anything is written, because the second pass has to recognise a key's last
  // place when it reaches it.
  std::array<size_t, kLaterLineKeyCount> places{};
  for (size_t k = 0; k < kLaterLineKeyCount; ++k) given[k] = kLaterLineKeys[k].Give(settings);
  for (const std::string& line : settings.LaterLines) {
    const size_t k = KeyOf(line);
    if (k < kLaterLineKeyCount) ++places[k];
  }
  std::vector<std::string> lines;
  std::array<size_t, kLaterLineKeyCount> taken{};
  auto give = [&](size_t k, size_t count) {
    // Stops when the key has no lines left, so a place without a line simply disappears.
    for (; count > 0 && taken[k] < given[k].size(); --count) lines.push_back(given[k][taken[k]++]);
  };
  for (const std::string& line : settings.LaterLines) {
    const size_t k = KeyOf(line);
    if (k == kLaterLineKeyCount) {
      lines.push_back(line);
    } else {
      // Take a file with Calendar, an unknown line, Calendar. Three sources give A, the unknown
      // line, B, C, since the last place takes all that remain. One source gives A and the unknown
      // line.
      give(k, --places[k] == 0 ? given[k].size() : 1);
    }
  }
  // Keys that had a place have nothing left by now, so this adds lines just for keys new to the
  // file.
  for (size_t k = 0; k < kLaterLineKeyCount; ++k) give(k, given[k].size());
  return lines;
}

}  // namespace

int FontStyleCode(const TFont& font, int previous) {
  // The code cannot express underline or strike-out, so the code read from the file is kept for
  // such a font.
  if (font.Underline || font.StrikeOut) return previous;
  return (font.Bold ? kStyleBold : 0) | (font.Italic ? kStyleItalic : 0);
}

TSettings SettingsFromRecord(const TSettingsRecord& record, int pixelsPerInch) {
  TSettings settings;
  TCalendarStyle& style = settings.Style;
  for (const TGeneralNumber& n : kGeneralNumbers) style.*n.Field = Taken(n.Rule, record.General[n.Position]);
  for (const TGeneralTick& t : kGeneralTicks) {
    const int stored = record.General[t.Position];
    if (stored == 0 || stored == 1) style.*t.Field = stored == 1;
  }
  settings.PictureFile = TrimControls(record.PictureFile);
  for (int panel = 0; panel < FontPanelCount; ++panel) {
    TakeFont(style.*kFonts[panel], record.FaceNames[panel], record.FontSizes[panel], record.FontStyles[panel],
             pixelsPerInch);
  }
  // Kept as read, even when out of range, as the fallback that FontStyleCode returns on saving.
  settings.FontStyleCodes = record.FontStyles;
  for (int kind = 0; kind < FirstElementKindCount; ++kind) {
    TElementStyle& element = style.Elements[kind];
    // Elements follow one another, each with its three colours: colour 2 of element 1 is at 3 x 1
    // + 2 = 5. RecordFromSettings uses the same index.
    for (size_t i = 0; i < kColorsPerElement; ++i)
      element.*kElementColors[i] = record.Colors[kColorsPerElement * kind + i];
    for (size_t i = 0; i < kNumbersPerElement; ++i) {
      const TElementNumber& n = kElementNumbers[i];
      element.*n.Field = Taken(n.Rule, record.FramesAndTransparencies[kNumbersPerElement * kind + i]);
    }
  }
  settings.LastInstallDate = record.LastInstallDate;
  for (size_t i = 0; i < std::size(kAutoRun); ++i) settings.*kAutoRun[i] = record.AutoRun[i] == 1;
  TakeLaterLines(record.LaterLines, settings);
  return settings;
}

// Saving does not always reproduce the file that was read: clamped numbers, trimmed names and
// check boxes with odd values are written as the settings now hold them.
TSettingsRecord RecordFromSettings(const TSettings& settings, int pixelsPerInch) {
  TSettingsRecord record;
  const TCalendarStyle& style = settings.Style;
  for (const TGeneralNumber& n : kGeneralNumbers) record.General[n.Position] = Stored(n.Rule, style.*n.Field);
  for (const TGeneralTick& t : kGeneralTicks) record.General[t.Position] = style.*t.Field ? 1 : 0;
  record.PictureFile = settings.PictureFile;
  for (int panel = 0; panel < FontPanelCount; ++panel) {
    const TFont& font = style.*kFonts[panel];
    record.FaceNames[panel] = font.Name;
    record.FontSizes[panel] = FontSizeFromHeight(font.Height, pixelsPerInch);
    record.FontStyles[panel] = FontStyleCode(font, settings.FontStyleCodes[panel]);
  }
  for (int kind = 0; kind < FirstElementKindCount; ++kind) {
    const TElementStyle& element = style.Elements[kind];
    for (size_t i = 0; i < kColorsPerElement; ++i)
      record.Colors[kColorsPerElement * kind + i] = element.*kElementColors[i];
    for (size_t i = 0; i < kNumbersPerElement; ++i) {
      const TElementNumber& n = kElementNumbers[i];
      record.FramesAndTransparencies[kNumbersPerElement * kind + i] = Stored(n.Rule, element.*n.Field);
    }
  }
  record.LastInstallDate = settings.LastInstallDate;
  for (size_t i = 0; i < std::size(kAutoRun); ++i) record.AutoRun[i] = settings.*kAutoRun[i] ? 1 : 0;
  // Works from the lines kept at reading, so settings built without them get their later lines in
  // table order.
  record.LaterLines = GiveLaterLines(settings);
  return record;
}

}  // namespace zorvel
