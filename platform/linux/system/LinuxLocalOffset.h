#pragma once

namespace zorvel {

// The system's offset from UTC at a moment, as the C library knows it (TZ, else
// /etc/localtime): seconds east of UTC.
long long LinuxLocalOffset(long long utcSeconds);

}  // namespace zorvel
