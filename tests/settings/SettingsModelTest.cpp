/*
 * Checks the way settings travel between the file's text, the TSettingsRecord of stored values and
 * the TSettings the program works with. Most tests read a text with ReadSettingsText, turn it into
 * settings with SettingsFromRecord, go back through RecordFromSettings and WriteSettingsText, and
 * compare bytes. The ten fixed lines are limited to what the controls can hold, while the key
 * lines after them must keep their places even when their key or value is not understood. Settings
 * therefore have to carry those lines along, since the way back starts from the settings alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/Settings.h"
#include "settings/SettingsText.h"
#include "tests/FirstRunSettings.h"

namespace zorvel {
namespace {

// Reading and writing must use the same pixels per inch, because font sizes become pixel heights
// in between: at 96, size 9 turns into height -12, and only 96 turns it back into 9. The result
// equals the input only for values already within the limits.
std::string ThroughTheStyle(const std::string& file, int pixelsPerInch) {
  TSettingsRecord read;
  ReadSettingsText(file, read);
  const TSettings settings = SettingsFromRecord(read, pixelsPerInch);
  return WriteSettingsText(RecordFromSettings(settings, pixelsPerInch));
}

struct RoundTripCase {
  const char* what;
  std::string file;
  int pixelsPerInch = 96;
};

// Each case must hold values that are already in range and in the form the writer uses, since the
// text is expected back unchanged; values that get corrected belong in the test of limits below.
std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases = {
      {"first run", kFirstRunFile},
      {"first run at 120 dpi", kFirstRunFile, 120},
      {"first run at 144 dpi", kFirstRunFile, 144},
      {"smallest gaps and margins", WithLine(1, "0 6 0 1 -3 -3 2 1 0 1 1 0 0 0 0 0")},
      {"largest gaps and margins", WithLine(1, "1 6 0 1 30 30 1 1 1 1 0 1 1000 1000 1000 1000")},
      {"every margin its own", WithLine(1, "1 6 0 0 1 1 0 0 2 0 0 1 1 2 3 4")},
      {"nothing selected in any radio group", WithLine(1, "-1 6 0 -1 1 1 -1 -1 -1 -1 0 1 10 10 20 10")},
      {"anchor codes out of the pads", WithLine(1, "1 12 -7 0 1 1 0 0 2 0 0 1 10 10 20 10")},
      {"every frame kind", WithLine(8, "-1 0 0 100 1 0 2 100 3 50 -1 1")},
      {"system and extreme colours",
       WithLine(7, "-2147483643 -2147483648 -2147483647 0 16777215 1 -2147483628 2147483647 -1 2 3 4 5 6 7 8 9 10")},
      {"a picture path with blanks and Cyrillic", WithLine(2, "0 C:\\Мои рисунки\\зимний лес.jpg")},
      {"a Linux picture path", WithLine(2, "0 /home/аня/Картинки/море и небо.png")},
      {"another face", WithLine(3, "0 Arial")},
      {"sizes and style codes", WithLine(6, "8 0 72 2 0 3")},
      {"automatic run ticked", WithLine(10, "1 1")},
      {"an empty date", WithLine(9, "0 ")},
  };
  // Every anchor of both pads.
  for (int code = pcCentre; code <= pcLeft; ++code) {
    const std::string c = std::to_string(code);
    cases.push_back({"anchor", WithLine(1, "1 " + c + " " + c + " 0 1 1 0 0 2 0 0 1 10 10 20 10")});
  }
  // Every combination of the radio groups and check boxes of line 1.
  for (int i = 0; i < 2 * 2 * 3 * 2 * 3 * 2 * 2 * 2; ++i) {
    // The index is read as a number with mixed bases, one digit for each group, which gives 576
    // different lines. The factors in the loop's bound must match the arguments of next below, or
    // combinations are skipped or repeated. For i = 5 the digits are 1, 0, 1 and then zeros: sens
    // 1, semaine 0, days 1.
    int n = i;
    auto next = [&n](int count) {
      const int digit = n % count;
      n /= count;
      return std::to_string(digit);
    };
    // Each call of next uses up a digit, so the order matters. Separate declarators are
    // initialized from left to right, whereas calls placed within one chain of + could run in any
    // order.
    const std::string sens = next(2), semaine = next(2), days = next(3), start = next(2), arrange = next(3),
                      month = next(2), weeks = next(2), year = next(2);
    cases.push_back(
        {"radio groups and ticks", WithLine(1, sens + " 6 0 " + semaine + " 1 1 " + days + " " + start + " " + arrange +
                                                   " " + month + " " + weeks + " " + year + " 10 10 20 10")});
  }
  return cases;
}

TEST(SettingsModel, AFileThroughTheStyleAndBackIsTheSameBytes) {
  for (const RoundTripCase& c : RoundTripCases()) {
    EXPECT_EQ(ThroughTheStyle(c.file, c.pixelsPerInch), c.file) << c.what;
  }
}

TEST(SettingsModel, EachStoredValueLandsInItsOwnField) {
  // The two gaps and the four margins all differ, so two of them swapped would show. The radio
  // indexes and ticks repeat small numbers, and for those the checks below go by the named
  // constants.
  std::string file = WithLine(1, "0 3 5 1 7 -2 2 1 0 1 1 0 11 12 13 14");
  // The first "0 \r\n" is the picture line with an empty path. Just its two characters "0 " are
  // replaced, so the line end stays and the lines after it keep their numbers.
  file = file.replace(file.find("0 \r\n"), 2, "0 C:\\фон.bmp");
  TSettingsRecord record;
  ReadSettingsText(file, record);
  // From here the record is filled directly, without the text reader. The blank before each name
  // has to be gone from the style's fonts.
  record.FaceNames = {" Arial", " Verdana", " Georgia"};
  record.FontSizes = {9, 12, 24};
  record.FontStyles = {0, 2, 3};
  for (int i = 0; i < 18; ++i) record.Colors[i] = 100 + i;
  // Pairs of frame and transparency, one pair for each element kind. The transparencies run from 1
  // to 6, so a pair that lands on the wrong kind is noticed even where the frame codes repeat.
  record.FramesAndTransparencies = {0, 1, 1, 2, 2, 3, 3, 4, -1, 5, 0, 6};
  record.AutoRun = {1, 0};

  const TSettings s = SettingsFromRecord(record, 96);
  const TCalendarStyle& style = s.Style;
  EXPECT_EQ(style.Orientation, orHorizontal);
  EXPECT_EQ(style.CalendarPosition, pcTopRight);
  EXPECT_EQ(style.PicturePosition, pcBottomRight);
  EXPECT_EQ(style.WeeksPerLine, 2);
  EXPECT_EQ(style.ColumnGap, 7);
  EXPECT_EQ(style.RowGap, -2);
  EXPECT_EQ(style.DayNameForm, dnInitial);
  EXPECT_EQ(style.WeekStart, wsSunday);
  EXPECT_EQ(style.PictureArrangement, paCentre);
  EXPECT_EQ(style.MonthNameForm, mnShort);
  EXPECT_TRUE(style.ShowWeekNumbers);
  EXPECT_FALSE(style.ShowYear);
  EXPECT_EQ(style.MarginLeft, 11);
  EXPECT_EQ(style.MarginRight, 12);
  EXPECT_EQ(style.MarginTop, 13);
  EXPECT_EQ(style.MarginBottom, 14);
  EXPECT_EQ(s.PictureFile, "C:\\фон.bmp");
  EXPECT_EQ(style.DateFont.Name, "Arial");
  EXPECT_EQ(style.DayNameFont.Name, "Verdana");
  EXPECT_EQ(style.MonthFont.Name, "Georgia");
  // Heights are negative and in pixels, size * 96 / 72: 9 gives 12, 12 gives 16 and 24 gives 32.
  EXPECT_EQ(style.DateFont.Height, -12);
  EXPECT_EQ(style.DayNameFont.Height, -16);
  EXPECT_EQ(style.MonthFont.Height, -32);
  // The style codes set above are 0 for plain, 2 for italic and 3 for bold and italic.
  EXPECT_FALSE(style.DateFont.Bold || style.DateFont.Italic);
  EXPECT_TRUE(style.DayNameFont.Italic && !style.DayNameFont.Bold);
  EXPECT_TRUE(style.MonthFont.Italic && style.MonthFont.Bold);
  for (const TFont* font : {&style.DateFont, &style.DayNameFont, &style.MonthFont}) {
    EXPECT_EQ(font->Charset, RUSSIAN_CHARSET_CODE);
  }
  // Colours are stored in threes, text, background and frame, so kind 2 takes 106, 107 and 108
  // from the values 100 to 117 set above.
  for (int kind = 0; kind < FirstElementKindCount; ++kind) {
    const TElementStyle& e = style.Elements[kind];
    EXPECT_EQ(e.TextColor, 100 + 3 * kind) << kind;
    EXPECT_EQ(e.BackColor, 101 + 3 * kind) << kind;
    EXPECT_EQ(e.FrameColor, 102 + 3 * kind) << kind;
    EXPECT_EQ(e.Transparency, kind + 1) << kind;
  }
  EXPECT_EQ(style.Elements[ekJour].Frame, fkNone);
  EXPECT_EQ(style.Elements[ekWeekEnd].Frame, fkDouble);
  EXPECT_EQ(style.Elements[ekSemaine].Frame, -1);
  EXPECT_EQ(s.LastInstallDate, "21.12.2007");
  EXPECT_TRUE(s.AutoInstall);
  EXPECT_FALSE(s.CloseAfterInstall);
  // The path alone is taken over; turning a record into settings loads no picture.
  EXPECT_EQ(style.Picture, nullptr);
}

// Values no control can hold are taken as the controls would take them, and stored so.
TEST(SettingsModel, StoredValuesAreLimitedAsTheControlsLimitThem) {
  struct Case {
    const char* what;
    int line;
    std::string content;
    std::string writtenBack;
  };
  const Case cases[] = {
      {"margins and gaps", 1, "1 6 0 0 99 -9 0 0 2 0 0 1 -5 1001 20 10", "1 6 0 0 30 -3 0 0 2 0 0 1 0 1000 20 10"},
      {"radio indexes", 1, "5 6 0 -4 1 1 3 2 9 2 0 1 10 10 20 10", "1 6 0 -1 1 1 2 1 2 1 0 1 10 10 20 10"},
      {"ticks other than 0 and 1 keep the design", 1, "1 6 0 0 1 1 0 0 2 0 2 2 10 10 20 10",
       "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10"},
      {"frames and transparencies", 8, "7 150 4 -1 -2 40 2 40 2 40 3 70", "-1 100 -1 0 -1 40 2 40 2 40 3 70"},
      {"automatic run other than 1", 10, "2 -1", "0 0"},
      {"a style code no style has keeps the design style", 6, "10 7 12 -1 0 3", "10 1 12 1 0 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThroughTheStyle(WithLine(c.line, c.content), 96), WithLine(c.line, c.writtenBack)) << c.what;
  }
}

TEST(SettingsModel, FaceNamesAreTrimmedCutAndNeverEmptied) {
  TSettingsRecord record;
  ReadSettingsText(kFirstRunFile, record);
  // Without its outer blanks the third name has 32 characters, 30 letters, a blank and a G. The
  // cut takes the G and leaves the blank at the end, which is why a second trim is needed. The
  // empty second name falls back to the design's.
  record.FaceNames = {"  \t Arial  ", "", " " + std::string(30, 'F') + " G"};
  const TSettings settings = SettingsFromRecord(record, 96);
  EXPECT_EQ(settings.Style.DateFont.Name, "Arial");
  EXPECT_EQ(settings.Style.DayNameFont.Name, DefaultCalendarStyle().DayNameFont.Name);
  EXPECT_EQ(settings.Style.MonthFont.Name, std::string(30, 'F'));  // cut at 31, then trimmed again
}

// Lines after the tenth, as this version and a later one write them: each comes back in
// its place, byte for byte, whatever its key.
TEST(SettingsModel, LinesAfterTheTenthComeBackInTheirPlaces) {
  struct Case {
    const char* what;
    std::string later;
  };
  // Lines that cannot be understood must survive as raw bytes, including a path that is not valid
  // UTF-8 and a value with two blanks between its numbers. The Agenda and EventStyle lines that
  // are understood here differ from the defaults, as a line that only repeats the defaults would
  // be dropped on writing.
  const Case cases[] = {
      {"the law and sources of every role",
       "Holidays=ru\r\nCalendar=off C:\\Календари\\производственный.ics\r\nCalendar=work webcal://e.org/w.ics\r\n"
       "Calendar=events https://e.org/дни.ics\r\n"},
      {"unknown keys between and around",
       "Theme=dark\r\nCalendar=off /home/аня/a.ics\r\nX-Later=1 2 3\r\nCalendar=work "
       "/home/аня/b.ics\r\nHolidays=ru\r\n"},
      {"a role and a holiday set of a later version", "Calendar=birthdays /b.ics\r\nHolidays=kz\r\nno key at all\r\n"},
      {"a path in the ANSI code page", "Calendar=off C:\\\xCF\xF0\xE0\xE7\xE4\xED\xE8\xEA\xE8.ics\r\n"},
      {"the events class and the agenda among others",
       "Theme=dark\r\nEventStyle=255 13434879 -2147483640 3 25\r\nCalendar=events /e.ics\r\nAgenda=1 7\r\n"},
      {"values of a later version",
       "Agenda=2 5\r\nAgenda=1 11\r\nAgenda=1 5 9\r\nEventStyle=1 2 3\r\nEventStyle=1  2 3 4 5\r\n"},
  };
  for (const Case& c : cases) {
    const std::string file = kFirstRunFile + c.later;
    EXPECT_EQ(ThroughTheStyle(file, 96), file) << c.what;
  }
}

TEST(SettingsModel, LaterLinesBecomeTheCalendarChoice) {
  TSettingsRecord record;
  ReadSettingsText(std::string(kFirstRunFile) +
                       "Calendar=work /w.ics\r\nTheme=dark\r\n\r\nHolidays=ru\r\nCalendar=later /x.ics\r\n"
                       "Calendar=off /a b.ics\n"
                       "Calendar=events https://e.org/e.ics",
                   record);
  const TSettings settings = SettingsFromRecord(record, 96);
  // Sources keep the order of their lines, and the role ends at the first blank, so "/a b.ics"
  // stays whole. The unknown role "later" yields no source, an empty line is passed over, and
  // neither a bare \n nor an absent line end at the close loses a line.
  const TCalendarChoice expected{
      true,
      {{TSourceRole::Work, "/w.ics"}, {TSourceRole::Off, "/a b.ics"}, {TSourceRole::Events, "https://e.org/e.ics"}}};
  EXPECT_EQ(settings.Calendars, expected);
}

// The file written is the one the choice makes: a key's lines in the places its lines had,
// a key the file did not have at the end, unknown lines untouched.
TEST(SettingsModel, AChangedChoiceIsWrittenWhereItsLinesStood) {
  struct Case {
    const char* what;
    std::string later;
    TCalendarChoice choice;
    std::string written;
  };
  // Places belong to a key, not to a particular source. With the old lines off, Theme, work and
  // only work left, the work source moves up to the first Calendar place, and the second place
  // disappears. Extra sources go directly after the last Calendar line, ahead of Theme; a key with
  // no old line goes to the end, Holidays before Calendar.
  const Case cases[] = {
      {"nothing chosen: the ten lines alone", "", {}, ""},
      {"everything removed but an unknown key",
       "Holidays=ru\r\nTheme=dark\r\nCalendar=off /a.ics\r\n",
       {},
       "Theme=dark\r\n"},
      {"new keys go after the old lines",
       "Theme=dark\r\n",
       {true, {{TSourceRole::Off, "/a.ics"}}},
       "Theme=dark\r\nHolidays=ru\r\nCalendar=off /a.ics\r\n"},
      {"sources reordered take the old places in order",
       "Calendar=off /a.ics\r\nTheme=dark\r\nCalendar=work /b.ics\r\n",
       {false, {{TSourceRole::Work, "/b.ics"}, {TSourceRole::Events, "/a.ics"}}},
       "Calendar=work /b.ics\r\nTheme=dark\r\nCalendar=events /a.ics\r\n"},
      {"more sources follow the last place",
       "Calendar=off /a.ics\r\nTheme=dark\r\n",
       {false, {{TSourceRole::Off, "/a.ics"}, {TSourceRole::Work, "/b.ics"}}},
       "Calendar=off /a.ics\r\nCalendar=work /b.ics\r\nTheme=dark\r\n"},
      {"fewer sources leave the last places",
       "Calendar=off /a.ics\r\nTheme=dark\r\nCalendar=work /b.ics\r\n",
       {false, {{TSourceRole::Work, "/b.ics"}}},
       "Calendar=work /b.ics\r\nTheme=dark\r\n"},
      {"a location that would break its line is left out",
       "",
       {false, {{TSourceRole::Off, "/a\r\nb.ics"}, {TSourceRole::Off, "/c.ics"}}},
       "Calendar=off /c.ics\r\n"},
  };
  for (const Case& c : cases) {
    TSettingsRecord read;
    ReadSettingsText(kFirstRunFile + c.later, read);
    TSettings settings = SettingsFromRecord(read, 96);
    // Only the choice is replaced. The settings still hold the lines read from the file, and these
    // tell the writer where each key stood.
    settings.Calendars = c.choice;
    EXPECT_EQ(WriteSettingsText(RecordFromSettings(settings, 96)), kFirstRunFile + c.written) << c.what;
  }
}

// The events class is read under the rules of lines 7 and 8, and written only when it or
// the agenda differs from what a file without them means.
TEST(SettingsModel, EventStyleAndAgendaLinesBecomeTheStyleAndComeBackAsTheyRead) {
  struct Case {
    const char* what;
    std::string later;
    TElementStyle events;
    TAgendaStyle agenda;
    std::string written;
  };
  // Taken from the design rather than written as numbers, so the cases for defaults stay right
  // when the design's colours change.
  const TElementStyle design = DefaultCalendarStyle().Elements[ekEvenement];
  // The text and the struct order their values differently: a line gives text, background, frame
  // colour, frame, transparency, while TElementStyle has the frame before its colour. So "1 2 3 1
  // 60" becomes {1, 2, 1, 3, 60}. Five numbers out of range are corrected and written back
  // corrected, unlike a line with too few numbers, which is kept as it stands.
  const Case cases[] = {
      {"none: the design", "", design, {false, 5}, ""},
      {"given",
       "EventStyle=1 2 3 1 60\r\nAgenda=1 10\r\n",
       {1, 2, 1, 3, 60},
       {true, 10},
       "EventStyle=1 2 3 1 60\r\nAgenda=1 10\r\n"},
      {"a frame outside the list selects none, a transparency is brought in range",
       "EventStyle=1 2 3 7 150\r\n",
       {1, 2, -1, 3, 100},
       {false, 5},
       "EventStyle=1 2 3 -1 100\r\n"},
      {"the defaults written out are not written again",
       "Agenda=0 5\r\nEventStyle=" + std::to_string(design.TextColor) + " " + std::to_string(design.BackColor) + " " +
           std::to_string(design.FrameColor) + " " + std::to_string(design.Frame) + " " +
           std::to_string(design.Transparency) + "\r\n",
       design,
       {false, 5},
       ""},
      {"the agenda off keeps its number", "Agenda=0 3\r\n", design, {false, 3}, "Agenda=0 3\r\n"},
  };
  for (const Case& c : cases) {
    TSettingsRecord read;
    ReadSettingsText(kFirstRunFile + c.later, read);
    const TSettings settings = SettingsFromRecord(read, 96);
    // The style is checked as well as the text, because a wrong reading undone by an equally wrong
    // writing would give the right bytes.
    EXPECT_EQ(settings.Style.Elements[ekEvenement], c.events) << c.what;
    EXPECT_EQ(settings.Style.Agenda, c.agenda) << c.what;
    EXPECT_EQ(WriteSettingsText(RecordFromSettings(settings, 96)), kFirstRunFile + c.written) << c.what;
  }
}

TEST(SettingsModel, AChangedEventStyleIsWrittenAfterTheOtherLines) {
  TSettingsRecord read;
  ReadSettingsText(kFirstRunFile + std::string("Theme=dark\r\n"), read);
  TSettings settings = SettingsFromRecord(read, 96);
  // In the struct fkDouble precedes clBlack; in the line expected below they appear as "0 3",
  // colour first. Neither key was in the file, so both lines follow Theme, EventStyle before
  // Agenda.
  settings.Style.Elements[ekEvenement] = {clRed, clWhite, fkDouble, clBlack, 10};
  settings.Style.Agenda = {true, 2};
  EXPECT_EQ(WriteSettingsText(RecordFromSettings(settings, 96)),
            std::string(kFirstRunFile) + "Theme=dark\r\nEventStyle=" + std::to_string(clRed) + " " +
                std::to_string(clWhite) + " 0 3 10\r\nAgenda=1 2\r\n");
}

}  // namespace
}  // namespace zorvel
