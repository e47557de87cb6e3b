/*
 * Runs Win32FileAccess against real files: replacing and reading them whole, refusing what is too
 * large or no disk file, and turning system errors into the program's numbers. Tests that touch
 * the disk work in a TScratchFolder, whose entry count also shows whether a temporary file was
 * left behind. ReplaceFailure and ReadFailure turn a thrown TIoError into its number, so that a
 * test can compare it.
 */
#include <gtest/gtest.h>

#include "platform/win32/system/Win32FileAccess.h"
#include "platform/win32/system/Win32FileHandle.h"
#include "settings/FileAccess.h"
#include "settings/IoError.h"

namespace zorvel {
namespace {

// A fresh folder in the temporary folder, removed with what it holds.
class TScratchFolder {
 public:
  // The name holds only the process number, so two of these alive at once would share one folder;
  // a test makes no more than one.
  TScratchFolder() {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    path_ = std::string(base) + "zorvel-files-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~TScratchFolder() { RemoveTree(path_); }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
  const std::string& Path() const { return path_; }
  // Counts the direct entries only: a subfolder is one, whatever it holds.
  int Count() const {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    int count = 0;
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
      if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
  }

 private:
  // Empties the folder depth first, since RemoveDirectoryA takes only an empty one.
  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = found.cFileName;
        // Following "." would recurse into the same folder without end. In a do-while loop,
        // continue still runs the condition, so the search moves on.
        if (name == "." || name == "..") continue;
        const std::string path = folder + "\\" + name;
        // A read-only entry could not be deleted otherwise.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path);
        } else {
          DeleteFileA(path.c_str());
        }
      } while (FindNextFileA(search, &found));
      // The search is closed before the folder is removed, as an open search handle keeps it in
      // use.
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }
  std::string path_;
};

// Returns the number of the TIoError thrown, or 0 when the replace went through; other exceptions
// pass on to the test.
int ReplaceFailure(Win32FileAccess& files, const std::string& path, const std::string& bytes) {
  try {
    files.ReplaceFile(path, bytes);
  } catch (const TIoError& error) {
    return error.Code();
  }
  return 0;
}

TEST(Win32FileAccess, ReplacesAndReadsWholeFiles) {
  TScratchFolder folder;
  Win32FileAccess files;
  const std::string path = folder / "SaveCalendar.zorv";
  // A file that does not exist reads as nullopt, not as an error.
  EXPECT_EQ(files.ReadWholeFile(path), std::nullopt);
  files.ReplaceFile(path, "first\r\n");
  // Bytes of every kind come back as they went: zero, ANSI letters, Ctrl-Z, CR LF.
  const char raw[] = "1 6 0\r\n\0\xC4\xE0\x1A tail\r\n";
  // The length is given because the text has a zero inside, where a plain C string would end; the
  // 1 taken off is the terminating zero.
  const std::string bytes(raw, sizeof raw - 1);
  files.ReplaceFile(path, bytes);
  EXPECT_EQ(files.ReadWholeFile(path), bytes);
  EXPECT_EQ(folder.Count(), 1);  // no temporary file left beside it
}

TEST(Win32FileAccess, FailedReplaceKeepsTheOldFileWhole) {
  TScratchFolder folder;
  Win32FileAccess files;
  const std::string readOnly = folder / "ReadOnly.zorv";
  files.ReplaceFile(readOnly, "old contents\r\n");
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  const std::string aFolder = folder / "Folder.zorv";
  // A directory under the target's name is the second obstacle: no file can take its place.
  CreateDirectoryA(aFolder.c_str(), nullptr);

  EXPECT_EQ(ReplaceFailure(files, readOnly, "new"), kIoAccessDenied);
  EXPECT_EQ(files.ReadWholeFile(readOnly), "old contents\r\n");
  EXPECT_EQ(ReplaceFailure(files, aFolder, "new"), kIoAccessDenied);
  EXPECT_EQ(GetFileAttributesA(aFolder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD{FILE_ATTRIBUTE_DIRECTORY});
  // The two entries are the read-only file and the directory.
  EXPECT_EQ(folder.Count(), 2);  // the temporary files went with the failures
}

TEST(Win32FileAccess, MissingFolderIsReportedWithTheSystemsNumber) {
  TScratchFolder folder;
  Win32FileAccess files;
  const int code = ReplaceFailure(files, folder / "missing\\SaveCalendar.zorv", "x");
  // Either system number is accepted for a folder that is not there.
  EXPECT_TRUE(code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) << code;
}

TEST(Win32FileAccess, ReadsNothingWhileAWriterHoldsTheFile) {
  TScratchFolder folder;
  Win32FileAccess files;
  const std::string path = folder / "SaveCalendar.zorv";
  files.ReplaceFile(path, "contents");
  // The writer lets others read, but an opener that does not itself allow writing by others gets a
  // sharing violation. ReadWholeFile must then answer nullopt, and give the contents once the
  // handle is closed.
  HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(files.ReadWholeFile(path), std::nullopt);
  CloseHandle(writer);
  EXPECT_EQ(files.ReadWholeFile(path), "contents");
}

// Returns 0 both when contents were read and when ReadWholeFile gave nullopt; only a TIoError
// gives another number.
int ReadFailure(Win32FileAccess& files, const std::string& path) {
  try {
    files.ReadWholeFile(path);
  } catch (const TIoError& error) {
    return error.Code();
  }
  return 0;
}

// Sets the length by moving the end of the file, without writing the bytes. The file is opened
// with no sharing, so the handle has to be released on return before a test can read it.
void MakeFileOfSize(const std::string& path, LONGLONG size) {
  TFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER end{};
  end.QuadPart = size;
  SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN);
  SetEndOfFile(file.Get());
}

// A device would be read for ever, a huge file until memory runs out: both are refused
// before they are read, as on Linux.
TEST(Win32FileAccess, OnlyAFileOfSettingsSizeOnADiskIsRead) {
  TScratchFolder folder;
  Win32FileAccess files;
  // 1 << 34 is 17179869184 bytes, whose low 32 bits are all zero: a check that looked at those
  // alone would take the file for empty.
  MakeFileOfSize(folder / "huge", LONGLONG{1} << 34);
  // The limit itself is still allowed: one byte more is refused, while a file of exactly that size
  // is read whole.
  MakeFileOfSize(folder / "over", kSettingsFileSizeLimit + 1);
  MakeFileOfSize(folder / "limit", kSettingsFileSizeLimit);
  EXPECT_EQ(ReadFailure(files, folder / "huge"), kIoFileTooLarge);
  EXPECT_EQ(ReadFailure(files, folder / "over"), kIoFileTooLarge);
  EXPECT_EQ(files.ReadWholeFile(folder / "limit"), std::string(kSettingsFileSizeLimit, '\0'));
  // Wine shows the Unix file system as drive Z:.
  if (GetFileAttributesA("Z:\\dev\\zero") != INVALID_FILE_ATTRIBUTES) {
    EXPECT_EQ(ReadFailure(files, "Z:\\dev\\zero"), kIoAccessDenied);
  }
}

TEST(Win32FileAccess, ErrorNumbersOfTheSettingsFile) {
  // Both disk-full errors share one number. A sharing violation is 32 in Windows too, so it has to
  // come through unchanged.
  const std::pair<DWORD, int> cases[] = {{ERROR_FILE_NOT_FOUND, kIoFileNotFound},
                                         {ERROR_PATH_NOT_FOUND, kIoInvalidFilename},
                                         {ERROR_TOO_MANY_OPEN_FILES, kIoTooManyOpenFiles},
                                         {ERROR_ACCESS_DENIED, kIoAccessDenied},
                                         {ERROR_DISK_FULL, kIoDiskFull},
                                         {ERROR_HANDLE_DISK_FULL, kIoDiskFull},
                                         {ERROR_SHARING_VIOLATION, 32}};
  for (const auto& [system, expected] : cases) EXPECT_EQ(IoErrorNumberOf(system), expected) << system;
}

TEST(Win32FileAccess, PathsAndTheCurrentDirectory) {
  TScratchFolder folder;
  Win32FileAccess files;
  EXPECT_EQ(files.JoinPath("C:\\Start", "SaveCalendar.zorv"), "C:\\Start\\SaveCalendar.zorv");
  // The separator is added even after a root that already ends in one, which gives two
  // backslashes.
  EXPECT_EQ(files.JoinPath("C:\\", "SaveCalendar.zorv"), "C:\\\\SaveCalendar.zorv");

  // The current directory belongs to the whole process: it is put back at the end for the other
  // tests, and because Windows does not remove a folder that is current.
  const std::string before = files.CurrentDirectory();
  ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
  char expected[MAX_PATH] = {};
  // The system spells out the directory now set, so the comparison does not rest on how the
  // temporary path was written.
  GetFullPathNameA(".", MAX_PATH, expected, nullptr);
  EXPECT_EQ(files.CurrentDirectory(), expected);
  SetCurrentDirectoryA(before.c_str());
}

}  // namespace
}  // namespace zorvel
