#pragma once
#include "settings/SettingsRecord.h"
#include "ui/Form1.h"

namespace zorvel {

// The name of the settings file in the start directory.
constexpr const char* kSettingsFileName = "SaveCalendar.zorv";

// Puts the file's values into the controls, in the order and with the limits the
// controls expect; radio-group rules run where a selection changes.
void ApplySettings(TForm1& form, const TSettingsRecord& record);

// The controls' values as the file stores them. LastInstallDate is the form's.
TSettingsRecord CollectSettings(TForm1& form);

// The style code of a font, or `previous` for a style no code describes.
int FontStyleCode(const TFont& font, int previous);

}  // namespace zorvel
