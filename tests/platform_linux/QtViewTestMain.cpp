#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

static bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// On the test display when there is one, where the eyedropper can read the screen;
// without one, offscreen.
int main(int argc, char** argv) {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
