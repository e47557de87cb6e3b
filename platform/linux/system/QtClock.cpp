/*
 * Breaks the current time down in the local zone; tm counts years from 1900 and months from 0,
 * hence the additions.
 */
#include "platform/linux/system/QtClock.h"

#include <ctime>

namespace zorvel {

TDate QtClock::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace zorvel
