#pragma once

namespace zorvel {

// The settings file's I/O error number (settings/IoError.h) for an errno value, so that
// the user reads "Disk full" or "File access denied" rather than a bare number.
int IoErrorNumber(int errnoValue);

}  // namespace zorvel
