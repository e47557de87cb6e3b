#pragma once
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "ui/Form1.h"

namespace zorvel {

// The controls take the settings, in the order in which a radio group's rules see what
// was set before it; the saved picture is loaded, or forgotten when it cannot be.
void ApplySettings(TForm1& form, const TSettings& settings);

// The settings the controls show. LastInstallDate is the form's.
TSettings CollectSettings(TForm1& form);

}  // namespace zorvel
