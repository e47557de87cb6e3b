/*
 * Takes today's date from the system in local time, not UTC.
 */
#include "platform/win32/system/Win32Clock.h"

#include "platform/win32/system/Win32Api.h"

namespace zorvel {

TDate Win32Clock::Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

}  // namespace zorvel
