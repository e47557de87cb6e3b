// libFuzzer target: any text as a calendar source, read through libical and expanded over
// a month for each role.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/CalendarReading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorvel::ReadAndMarkCalendar(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
