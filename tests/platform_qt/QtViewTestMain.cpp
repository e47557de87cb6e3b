#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// On the test display when there is one, where the eyedropper can read the screen;
// without one, offscreen.
int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
