#pragma once
#include <string>

namespace zorvel {

// The start-up sequence on a settings file: read it, apply it to the form, install when
// it asks so (on fakes), close and write. Returns the file the close wrote. Errors at
// start go to the fake message box as the program shows them.
std::string StartAndClose(const std::string& settingsFile);

// A second start on what the first one wrote must write the same file again; aborts,
// naming both, when it does not.
void CheckSettingsRoundTrip(const std::string& settingsFile);

}  // namespace zorvel
