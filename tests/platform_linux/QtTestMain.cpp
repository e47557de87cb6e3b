#include <gtest/gtest.h>

#include <QApplication>

// Fonts and the palette need an application object; the offscreen platform gives one
// without a display.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
