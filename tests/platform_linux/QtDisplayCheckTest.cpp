/*
 * Runs a table of environments through GraphicalDisplayAvailable, each row giving DISPLAY,
 * WAYLAND_DISPLAY and QT_QPA_PLATFORM in that order.
 */
#include <gtest/gtest.h>

#include "platform/linux/system/QtDisplayCheck.h"

namespace zorvel {
namespace {

TEST(QtDisplayCheck, NeedsADisplayThatTheChosenPlatformCanUse) {
  // A named platform outranks the displays: xcb with only wayland-0 set is refused. Options after
  // a colon do not change the answer, and in wayland;xcb one usable entry is enough.
  struct {
    TDisplayEnvironment Environment;
    bool Available;
  } cases[] = {
      {{"", "", ""}, false},
      {{":0", "", ""}, true},
      {{"", "wayland-0", ""}, true},
      {{"", "", "offscreen"}, true},
      {{"", "", "vnc:size=800x600"}, true},
      {{"", "", "xcb"}, false},
      {{"", "wayland-0", "xcb"}, false},
      {{":1", "", "xcb:nomitshm"}, true},
      {{":1", "", "wayland"}, false},
      {{"", "wayland-0", "wayland-egl"}, true},
      {{"", "", "wayland;xcb"}, false},
      {{":0", "", "wayland;xcb"}, true},
      {{"", "", ";"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GraphicalDisplayAvailable(c.Environment), c.Available)
        << "DISPLAY=" << c.Environment.Display << " WAYLAND_DISPLAY=" << c.Environment.WaylandDisplay
        << " QT_QPA_PLATFORM=" << c.Environment.QpaPlatform;
}

}  // namespace
}  // namespace zorvel
