#include <gtest/gtest.h>

#include "platform/win32/system/Win32Libical.h"

namespace zorvel {
namespace {

// The portable calendar tests look zones up as the program does: in the folder shipped
// beside the executable.
class TShippedTimeZones : public ::testing::Environment {
 public:
  void SetUp() override { UseShippedTimeZones(); }
};

[[maybe_unused]] ::testing::Environment* const kShippedTimeZones =
    ::testing::AddGlobalTestEnvironment(new TShippedTimeZones);

}  // namespace
}  // namespace zorvel
