/*
 * Finds the local offset by turning one UTC moment into local calendar time and subtracting the
 * two as plain tick counts.
 */
#include "platform/win32/system/Win32LocalOffset.h"

#include "platform/win32/system/Win32Api.h"

namespace zorvel {
namespace {

constexpr long long kTicksPerSecond = 10000000;
constexpr long long kSecondsFrom1601To1970 = 11644473600LL;

bool TicksOf(const SYSTEMTIME& time, long long& ticks) {
  FILETIME file;
  if (!SystemTimeToFileTime(&time, &file)) return false;
  ticks = static_cast<long long>((static_cast<unsigned long long>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
  return true;
}

}  // namespace

long long Win32LocalOffset(long long utcSeconds) {
  // A FILETIME counts 100-nanosecond ticks from 1601, so the seconds are shifted to that start
  // before they are scaled.
  const unsigned long long ticks =
      static_cast<unsigned long long>(utcSeconds + kSecondsFrom1601To1970) * kTicksPerSecond;
  const FILETIME file{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc, local;
  if (!FileTimeToSystemTime(&file, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return 0;
  long long utcTicks = 0, localTicks = 0;
  if (!TicksOf(utc, utcTicks) || !TicksOf(local, localTicks)) return 0;
  // Both times were read as if they were UTC, so 15:00 local against 12:00 UTC leaves 10800
  // seconds.
  return (localTicks - utcTicks) / kTicksPerSecond;
}

}  // namespace zorvel
