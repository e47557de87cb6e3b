#pragma once

namespace zorvel {

// What the failed operation was doing: one errno means different things in each.
enum class TFileStep { Reading, Writing };

// The settings file's I/O error number (settings/IoError.h) for an errno value, chosen
// by meaning, so that the user reads "Disk full" or "File access denied" rather than a
// bare number, and never the text of another failure whose number the errno happens to
// share. A failure with no text of its own gets the number Windows gives it.
int IoErrorNumber(int errnoValue, TFileStep step);

}  // namespace zorvel
