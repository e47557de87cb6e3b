/*
 * Exercises writing the wallpaper file, recording its path in the registry and applying it through
 * the shell. The file tests work in temporary folders and check both the contents and the folder's
 * entries, so a forgotten temporary file fails them. The registry tests change the current user's
 * real Wallpaper value, which their fixture saves and restores. The apply tests create a small
 * window that counts notifications in a static counter, reset each time such a window is created.
 */
#include <gtest/gtest.h>
#include <shlobj.h>

#include <functional>

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/win32/desktop/Win32DesktopServices.h"
#include "platform/win32/desktop/Win32ShellFolder.h"
#include "platform/win32/desktop/Win32ShellVersion.h"
#include "platform/win32/desktop/Win32WallpaperApply.h"
#include "platform/win32/desktop/Win32WallpaperFile.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "platform/win32/system/Win32Strings.h"
#include "tests/desktop/BmpWriterCases.h"
#include "tests/platform_win32/Win32DesktopTestFiles.h"

namespace zorvel {
namespace {

const std::vector<uint8_t> kOld{'o', 'l', 'd'};
const std::vector<uint8_t> kNew{'B', 'M', 1, 2, 3, 4, 5};

// Returns the text of the TError the action throws, or a marker when it throws none, so one string
// comparison checks both that it failed and why. Exceptions of other types pass through and fail
// the test.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const TError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(WallpaperFile, ReplacesTheOldFileAndLeavesNothingBeside) {
  TTempFolder folder;
  const std::string path = folder.File("MonPapierPeint.bmp");
  WriteBytes(path, kOld);
  Win32DesktopServices desktop(nullptr);
  EXPECT_EQ(desktop.WriteWallpaperFile(path, kNew), path);
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"MonPapierPeint.bmp"});
}

// An install killed part-way (TerminateProcess at log-off) leaves its temporary of many
// megabytes: the next one removes such leftovers, and nothing else.
TEST(WallpaperFile, TheNextInstallRemovesTemporariesThatKilledOnesLeft) {
  TTempFolder folder;
  struct TCase {
    const char* Name;
    bool Old;
    bool Removed;
  };
  // A leftover is the wallpaper's name, with or without a number after a dash, then a dot and six
  // letters or digits. So "a1B2c3" goes, while "a1B2c" (five), a further ".bak", another picture's
  // name and another kind of temporary name all stay, however old they are.
  const TCase cases[] = {
      {"MonPapierPeint.bmp.a1B2c3", true, true},   {"MonPapierPeint-1765890000123.bmp.Zz09Aa", true, true},
      {"MonPapierPeint.bmp.XyZ123", false, false},  // another copy may be writing it now
      {"MonPapierPeint.bmp.a1B2c", true, false},   {"MonPapierPeint.bmp.a1B2c3.bak", true, false},
      {"Photo.bmp.a1B2c3", true, false},           {"zrv1A2B.tmp", true, false},
  };
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER hourAgo{};
  hourAgo.LowPart = now.dwLowDateTime;
  hourAgo.HighPart = now.dwHighDateTime;
  // File times count units of 100 nanoseconds: 36,000,000,000 of them are 3,600 seconds, one hour.
  hourAgo.QuadPart -= 36'000'000'000ull;
  const FILETIME old{hourAgo.LowPart, hourAgo.HighPart};
  for (const TCase& c : cases) {
    WriteBytes(folder.File(c.Name), kOld);
    if (!c.Old) continue;
    // The right to write attributes is enough for SetFileTime. The file is opened without sharing,
    // so the handle must be closed before the install, which could not delete the file otherwise.
    HANDLE file =
        CreateFileA(folder.File(c.Name).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &old));
    CloseHandle(file);
  }
  // The folder's name fits the pattern of a leftover, but it is no file and must survive the
  // install.
  ASSERT_TRUE(CreateDirectoryA(folder.File("MonPapierPeint.bmp.d1r2c3").c_str(), nullptr));

  Win32DesktopServices(nullptr).WriteWallpaperFile(folder.File("MonPapierPeint.bmp"), kNew);

  for (const TCase& c : cases)
    EXPECT_EQ(GetFileAttributesA(folder.File(c.Name).c_str()) != INVALID_FILE_ATTRIBUTES, !c.Removed) << c.Name;
  EXPECT_NE(GetFileAttributesA(folder.File("MonPapierPeint.bmp.d1r2c3").c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryA(folder.File("MonPapierPeint.bmp.d1r2c3").c_str());
}

TEST(WallpaperFile, LockedOldFileStaysWhole) {
  TTempFolder folder;
  const std::string path = folder.File("MonPapierPeint.bmp");
  WriteBytes(path, kOld);
  // Share mode 0 keeps others from opening, replacing or deleting the file while the handle is
  // open.
  HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_NE(ReplaceFileContents(path, kNew), static_cast<DWORD>(ERROR_SUCCESS));
  // The lock has to go before the file is read back, since it shuts out this process's own reads
  // too.
  CloseHandle(lock);
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"MonPapierPeint.bmp"});
}

// Wine lets root write anywhere; a folder in the file's place denies access all the same.
TEST(WallpaperFile, DeniedFolderFallsBackToLocalAppData) {
  TTempFolder folder;
  const std::string path = folder.File("MonPapierPeint.bmp");
  ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
  const std::string expected =
      GetSpecialFolder(CSIDL_LOCAL_APPDATA) + "\\" + Utf8ToSystem("Зорвель") + "\\MonPapierPeint.bmp";
  // Clears what an earlier run may have left at the fallback path, so that the checks below see
  // this run's file.
  RemoveTree(expected);

  const std::string written = Win32DesktopServices(nullptr).WriteWallpaperFile(path, kNew);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(ReadBytes(written), kNew);
  // The one entry is the folder that blocked the write: no temporary file was left beside it.
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"MonPapierPeint.bmp"});
  RemoveTree(written);
}

// The file goes out a few rows at a time, straight from the canvas; it must be the
// very file EncodeBmp describes, padding, empty rows and batch seams included.
TEST(WallpaperFile, CanvasIsWrittenAsTheBmpItEncodesTo) {
  TTempFolder folder;
  const std::string path = folder.File("MonPapierPeint.bmp");
  // Every case writes to the same path, so from the second case on the write also replaces an
  // existing bitmap, perhaps a longer one.
  ForEachBmpWriterCase([&](const TRaster& raster) {
    EXPECT_EQ(Win32DesktopServices(nullptr).WriteWallpaperBmp(path, raster), path);
    EXPECT_EQ(ReadBytes(path), EncodeBmp(raster));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"MonPapierPeint.bmp"});
  });
}

// A canvas past BMP's 4 GiB is refused before its first pixel is read (there are none
// here): the old file stays, and no temporary one is left beside it.
TEST(WallpaperFile, CanvasTooLargeLeavesTheOldFile) {
  TTempFolder folder;
  const std::string path = folder.File("MonPapierPeint.bmp");
  WriteBytes(path, kOld);
  // 40000 x 40000 is 1.6 billion pixels. Even at three bytes each that is 4.8 billion bytes, above
  // the 4,294,967,296 of 4 GiB. The null pixel pointer would crash the test if a row were read
  // before the size check.
  const TRaster huge{nullptr, 40000, 40000, RasterStride(40000)};
  EXPECT_EQ(Message([&] { Win32DesktopServices(nullptr).WriteWallpaperBmp(path, huge); }),
            "The picture is too large for a BMP file");
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"MonPapierPeint.bmp"});
}

TEST(WallpaperFile, OtherFailuresReportTheSystemReason) {
  TTempFolder folder;
  // The parent folder does not exist, which is a different failure from denied access: it must be
  // reported and not answered with the fallback folder.
  const std::string path = folder.File("missing\\MonPapierPeint.bmp");
  const std::string message = Message([&] { Win32DesktopServices(nullptr).WriteWallpaperFile(path, kNew); });
  const std::string start = "Cannot create file \"" + path + "\". ";
  ASSERT_EQ(message.substr(0, start.size()), start);
  const std::string reason = message.substr(start.size());
  EXPECT_FALSE(reason.empty());
  // System messages usually end in a line break, which must be cut off before the text is shown.
  EXPECT_NE(reason.back(), '\n');
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{});
}

// Keeps the user's wallpaper setting intact: the value is read before each test and written back
// afterwards through RecordWallpaper, the method under test.
class RegistryRecord : public ::testing::Test {
 protected:
  static std::string ReadWallpaperValue() {
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    DWORD type = 0;
    // Any type is accepted here, so that a value of the wrong type gets its own marker below and
    // is not mistaken for a missing one.
    if (RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper", RRF_RT_ANY, &type, value, &size) !=
        ERROR_SUCCESS) {
      return "(missing)";
    }
    return type == REG_SZ ? std::string(value) : "(not REG_SZ)";
  }
  void SetUp() override { saved_ = ReadWallpaperValue(); }
  void TearDown() override {
    // The two markers are not paths and must not be written to the registry as if they were.
    if (saved_ != "(missing)" && saved_ != "(not REG_SZ)") Win32DesktopServices(nullptr).RecordWallpaper(saved_);
  }
  std::string saved_;
};

TEST_F(RegistryRecord, WritesTheWallPaperString) {
  Win32DesktopServices desktop(nullptr);
  desktop.RecordWallpaper("C:\\windows\\MonPapierPeint.bmp");
  EXPECT_EQ(ReadWallpaperValue(), "C:\\windows\\MonPapierPeint.bmp");
  // The path is converted to the ANSI code page because the value is read back with the ANSI
  // function; both sides of the comparison are then in the same encoding.
  const std::string cyrillic = Utf8ToSystem("C:\\Обои\\MonPapierPeint.bmp");
  desktop.RecordWallpaper(cyrillic);
  EXPECT_EQ(ReadWallpaperValue(), cyrillic);
}

// Counts what the desktop's icon view would be told.
struct TListViewStandIn {
  static inline int Notifications = 0;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WININICHANGE && wParam == 0 && lParam == 0) ++Notifications;
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

HWND CreateListViewStandIn() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TListViewStandIn::Proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "ZorvelListViewStandIn";
  RegisterClassA(&windowClass);  // the second test finds it registered
  TListViewStandIn::Notifications = 0;
  return CreateWindowA("ZorvelListViewStandIn", "", 0, 0, 0, 1, 1, nullptr, nullptr, windowClass.hInstance, nullptr);
}

TEST(ApplyWallpaper, NotifiesTheIconViewOnce) {
  HWND view = CreateListViewStandIn();
  ASSERT_NE(view, nullptr);
  Win32DesktopServices(view).ApplyWallpaper();
  EXPECT_EQ(TListViewStandIn::Notifications, 1);
  DestroyWindow(view);

  // Without an icon view there is nothing to notify, and that must not count as an error.
  EXPECT_NO_THROW(Win32DesktopServices(nullptr).ApplyWallpaper());
}

// The test program's folder, where the build puts the old shell library.
std::string TestFolder() {
  char path[MAX_PATH] = {};
  const std::string module(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
  return module.substr(0, module.find_last_of('\\'));
}

// A class no system registers: creating it fails as a missing Active Desktop would.
constexpr CLSID kNoSuchClass = {0x5a6f7276, 0x656c, 0x4e6f, {0x41, 0x63, 0x74, 0x69, 0x76, 0x65, 0x44, 0x6b}};

TEST(ApplyWallpaper, OldOrMissingShellUsesSystemParameters) {
  TComApartment com;
  HWND view = CreateListViewStandIn();
  ASSERT_NE(view, nullptr);
  // Were the Active Desktop taken, the class that does not exist would fail.
  for (const std::string& library : {TestFolder() + "\\old_shell32.dll", TestFolder() + "\\no_shell32.dll"}) {
    // A library that is too old and one that is not there at all both lead to the system
    // parameters call without an error.
    EXPECT_NO_THROW(ApplyWallpaperThroughShell(view, {library, kNoSuchClass})) << library;
  }
  // One notification for each of the two libraries: the counter is reset when the window is
  // created, not between the passes.
  EXPECT_EQ(TListViewStandIn::Notifications, 2);
  EXPECT_FALSE(LibraryHasActiveDesktop(TestFolder() + "\\old_shell32.dll"));
  DestroyWindow(view);
}

TEST(ApplyWallpaper, ShellWithoutVersionStopsTheStep) {
  HWND view = CreateListViewStandIn();
  TTempFolder folder;
  const std::string library = folder.File("shell32.dll");
  // The file exists but holds no version information. Unlike a missing library, which counts as an
  // old shell, this is an error and ends the step before the icon view is notified.
  WriteBytes(library, {'M', 'Z'});
  try {
    ApplyWallpaperThroughShell(view, {library, SystemShellParts().ActiveDesktop});
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_EQ(std::string(error.what()), "Can't get file version information for " + library);
  }
  EXPECT_EQ(TListViewStandIn::Notifications, 0);
  DestroyWindow(view);
}

// The system's own words for its COM error, nothing of ours around them; where the
// system has no words for it (wine has none for this one), its code.
TEST(ApplyWallpaper, ActiveDesktopThatCannotBeCreatedStopsTheStep) {
  TComApartment com;
  HWND view = CreateListViewStandIn();
  try {
    ApplyWallpaperThroughShell(view, {SystemShellParts().Library, kNoSuchClass});
    FAIL() << "no error";
  } catch (const TError& error) {
    const std::string system = SystemErrorText(static_cast<DWORD>(REGDB_E_CLASSNOTREG));
    // 0x80040154 is the value of REGDB_E_CLASSNOTREG, the code COM returns for a class that is not
    // registered.
    EXPECT_EQ(std::string(error.what()), system.empty() ? "0x80040154" : system);
  }
  EXPECT_EQ(TListViewStandIn::Notifications, 0);
  DestroyWindow(view);
}

}  // namespace
}  // namespace zorvel
