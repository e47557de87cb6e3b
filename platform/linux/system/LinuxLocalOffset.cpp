/*
 * Lets localtime_r break the moment down and takes the offset in force then, summer time included;
 * a moment it cannot convert gets 0.
 */
#include "platform/linux/system/LinuxLocalOffset.h"

#include <ctime>

namespace zorvel {

long long LinuxLocalOffset(long long utcSeconds) {
  const time_t moment = static_cast<time_t>(utcSeconds);
  tm local{};
  if (localtime_r(&moment, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace zorvel
