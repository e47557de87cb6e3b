/*
 * Moves the settings between memory and their file through IFileAccess, leaving the byte layout to
 * ReadSettingsText and WriteSettingsText.
 */
#include "settings/SettingsFile.h"

#include <optional>

#include "settings/SettingsText.h"

namespace zorvel {

std::string SettingsFilePath(IFileAccess& files, const std::string& startDirectory) {
  return files.JoinPath(startDirectory, kSettingsFileName);
}

bool ReadSettingsFile(IFileAccess& files, const std::string& path, TSettingsRecord& record) {
  const std::optional<std::string> bytes = files.ReadWholeFile(path);
  // An empty string still counts as read: the parser then takes each integer as 0 and each text as
  // empty.
  if (!bytes) return false;
  ReadSettingsText(*bytes, record);
  return true;
}

void WriteSettingsFile(IFileAccess& files, const std::string& path, const TSettings& settings, int pixelsPerInch) {
  files.ReplaceFile(path, WriteSettingsText(RecordFromSettings(settings, pixelsPerInch)));
}

}  // namespace zorvel
