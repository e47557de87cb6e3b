#pragma once
#include <string>

#include "settings/FileAccess.h"
#include "settings/Settings.h"
#include "settings/SettingsRecord.h"

namespace zorvel {

// The name of the settings file in the start directory.
constexpr const char* kSettingsFileName = "SaveCalendar.zorv";

std::string SettingsFilePath(IFileAccess& files, const std::string& startDirectory);

// False, with nothing read, when the file cannot be opened. A file that opens but cannot
// be read, or holds a token that is no integer, throws TIoError; `record` then holds what
// was read before it.
bool ReadSettingsFile(IFileAccess& files, const std::string& path, TSettingsRecord& record);

// Replaces the file with the settings; throws TIoError and leaves the old file on failure.
void WriteSettingsFile(IFileAccess& files, const std::string& path, const TSettings& settings, int pixelsPerInch);

}  // namespace zorvel
