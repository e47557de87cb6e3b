#pragma once
#include <string>

#include "settings/SettingsRecord.h"

namespace zorvel {

// Reads the settings file's values in the file's order. Fills `record` as it goes, so
// that on failure it holds what was read before it; LastInstallDate is trimmed as soon
// as it is read. A token that is not an integer throws TIoError 106. The lines after the
// tenth are kept as they stand, empty ones left out.
void ReadSettingsText(const std::string& bytes, TSettingsRecord& record);

// The ten lines, then the later ones, each ended by CR LF. A later line that would break
// its line is left out.
std::string WriteSettingsText(const TSettingsRecord& record);

}  // namespace zorvel
