/*
 * Checks the shell queries and the desktop services against the running system, not against fakes.
 * The results depend on the machine: the Windows folder is expected at c:\windows, and the colour
 * test changes the real desktop colour before it puts the old one back. One test is skipped unless
 * an environment variable says that SHFolder.dll has been disabled.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Error.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/desktop/Win32DesktopListView.h"
#include "platform/win32/desktop/Win32DesktopServices.h"
#include "platform/win32/desktop/Win32ShellFolder.h"
#include "platform/win32/desktop/Win32ShellVersion.h"
#include "tests/platform_win32/Win32DesktopTestFiles.h"

namespace zorvel {
namespace {

constexpr int kCsidlWindows = 0x24;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(ShellVersion, ActiveDesktopFromVersion471On) {
  struct Case {
    int Major, Minor;
    bool Active;
  };
  // 4.70 and 4.71 sit on either side of the limit. 5.0 fails a rule that wants a minor of 71 under
  // any major, and 3.99 fails one that looks at the minor alone.
  for (const Case& c : {Case{4, 0, false}, Case{4, 70, false}, Case{4, 71, true}, Case{4, 72, true}, Case{5, 0, true},
                        Case{6, 0, true}, Case{3, 99, false}}) {
    EXPECT_EQ(VersionHasActiveDesktop(c.Major, c.Minor), c.Active) << c.Major << "." << c.Minor;
  }
}

TEST(ShellVersion, ReadsShell32AndRefusesFileWithoutVersion) {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  const TFileVersion shell = GetFileVersion(std::string(system) + "\\shell32.dll");
  EXPECT_GE(shell.Major, 4);
  EXPECT_TRUE(ShellHasActiveDesktop());

  TTempFolder folder;
  const std::string plain = folder.File("plain.txt");
  WriteBytes(plain, {'n', 'o', 'n', 'e'});
  try {
    GetFileVersion(plain);
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_EQ(std::string(error.what()), "Can't get file version information for " + plain);
  }
}

TEST(ShellFolder, WindowsFolderAndWallpaperPath) {
  EXPECT_EQ(Lower(GetSpecialFolder(kCsidlWindows)), "c:\\windows");
  Win32DesktopServices desktop(nullptr);
  EXPECT_EQ(Lower(desktop.WallpaperPath()), "c:\\windows\\monpapierpeint.bmp");
}

// Runs in its own test entry, with wine told not to load SHFolder.dll.
TEST(WithoutShFolder, WallpaperGoesToTheRootFolder) {
  if (std::getenv("ZORVEL_TEST_WITHOUT_SHFOLDER") == nullptr) GTEST_SKIP() << "needs SHFolder.dll disabled";
  // The variable is only a promise; this makes sure the library really fails to load before the
  // fallback is judged.
  ASSERT_EQ(LoadLibraryA("SHFolder.dll"), nullptr);
  EXPECT_EQ(GetSpecialFolder(kCsidlWindows), "");
  EXPECT_EQ(Win32DesktopServices(nullptr).WallpaperPath(), "\\MonPapierPeint.bmp");
}

TEST(DesktopColor, SetIsReadBack) {
  Win32DesktopServices desktop(nullptr);
  const TColor original = desktop.GetDesktopColor();
  // The test colour must differ from the current one, or the read-back would pass even if nothing
  // had been set.
  const TColor other = original == RGBColor(12, 34, 56) ? RGBColor(65, 43, 21) : RGBColor(12, 34, 56);
  desktop.SetDesktopColor(other);
  EXPECT_EQ(desktop.GetDesktopColor(), other);
  desktop.SetDesktopColor(original);
  EXPECT_EQ(desktop.GetDesktopColor(), original);
}

TEST(DesktopListView, IsNullOrTheIconList) {
  HWND view = FindDesktopListView();
  // A session without a desktop icon view is a valid result, so null ends the test as passed.
  if (view == nullptr) return;
  char name[64] = {};
  GetClassNameA(view, name, sizeof name);
  EXPECT_STREQ(name, "SysListView32");
}

}  // namespace
}  // namespace zorvel
