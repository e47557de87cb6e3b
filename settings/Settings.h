#pragma once
#include <array>
#include <string>
#include <vector>

#include "calendars/CalendarSource.h"
#include "render/CalendarStyle.h"
#include "settings/SettingsRecord.h"

namespace zorvel {

// The settings as the program works with them: the file's values applied as the window's
// controls would take them. The style's picture and desktop colour are never stored: the
// one is loaded from PictureFile, the other is the system's.
struct TSettings {
  TCalendarStyle Style = DefaultCalendarStyle();
  std::string PictureFile;  // trimmed; empty when no picture is chosen
  // The style codes read from the file, written back for a font style that has none.
  std::array<int, FontPanelCount> FontStyleCodes{};
  std::string LastInstallDate;
  bool AutoInstall = false;        // CheckBox1
  bool CloseAfterInstall = false;  // CheckBox2
  TCalendarChoice Calendars;       // Holidays=ru, Calendar=<role> <location>
  // The lines after the tenth as the file had them: a line of a key this version does not
  // know is written back in its place.
  std::vector<std::string> LaterLines;
};

// The file's values applied to the window's design values. Font sizes are points in the
// file and heights in the style, at the screen's resolution.
TSettings SettingsFromRecord(const TSettingsRecord& record, int pixelsPerInch);

// The settings as the file stores them.
TSettingsRecord RecordFromSettings(const TSettings& settings, int pixelsPerInch);

// The style code of a font, or `previous` for a style no code describes.
int FontStyleCode(const TFont& font, int previous);

}  // namespace zorvel
