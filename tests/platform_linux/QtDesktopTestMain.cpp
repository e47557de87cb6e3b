#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

// These tests change wallpaper settings and write files. Run directly or through ctest,
// they must never touch the user's own: data and settings go to a fresh folder, the
// settings to GLib's key file instead of the desktop's database.
int main(int argc, char** argv) {
  char folder[] = "/tmp/zorvel-qtdesk-XXXXXX";
  if (!mkdtemp(folder)) return 2;
  const std::string base = folder;
  setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
  setenv("GSETTINGS_BACKEND", "keyfile", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int result;
  {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
  return result;
}
