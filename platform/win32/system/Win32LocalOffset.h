#pragma once

namespace zorvel {

// The system's offset from UTC at a moment, by the time zone set in Windows (its rules for
// summer time included): seconds east of UTC.
long long Win32LocalOffset(long long utcSeconds);

}  // namespace zorvel
