// libFuzzer target: any settings file through the whole start-up sequence, twice.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/SettingsRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorvel::CheckSettingsRoundTrip(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
