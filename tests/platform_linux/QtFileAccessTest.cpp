#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/linux/system/PosixIoError.h"
#include "platform/linux/system/QtFileAccess.h"
#include "settings/FileAccess.h"
#include "settings/IoError.h"

namespace zorvel {
namespace {

namespace fs = std::filesystem;

class QtFileAccessTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/zorvel-files-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    dir_ = folder;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const { std::ofstream(Path(name)) << bytes; }
  // Everything in the folder but `name`: what a replace left lying about.
  int StrayFiles(const std::string& name) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) count += entry.path().filename() != name;
    return count;
  }
  int FailureCode(const std::string& path) {
    try {
      files_.ReplaceFile(path, "new");
    } catch (const TIoError& error) {
      return error.Code();
    }
    return 0;
  }

  fs::path dir_;
  QtFileAccess files_;
};

TEST_F(QtFileAccessTest, ReplaceWritesTheBytesAndKeepsThePermissions) {
  Write("SaveCalendar.zorv", "old");
  fs::permissions(Path("SaveCalendar.zorv"), fs::perms(0640));
  files_.ReplaceFile(Path("SaveCalendar.zorv"), "1 6 0\r\n0 \r\n");
  EXPECT_EQ(files_.ReadWholeFile(Path("SaveCalendar.zorv")), "1 6 0\r\n0 \r\n");
  EXPECT_EQ(fs::status(Path("SaveCalendar.zorv")).permissions(), fs::perms(0640));
  EXPECT_EQ(StrayFiles("SaveCalendar.zorv"), 0);
}

// A write that runs out of room (here: the file size limit) must not leave a truncated
// settings file behind.
TEST_F(QtFileAccessTest, AFailedReplaceKeepsTheOldFileWhole) {
  Write("SaveCalendar.zorv", "the previous settings");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int code = 0;
  try {
    files_.ReplaceFile(Path("SaveCalendar.zorv"), std::string(1000, 'x'));
  } catch (const TIoError& error) {
    code = error.Code();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(code, kIoFileTooLarge);
  EXPECT_EQ(files_.ReadWholeFile(Path("SaveCalendar.zorv")), "the previous settings");
  EXPECT_EQ(StrayFiles("SaveCalendar.zorv"), 0);
}

TEST_F(QtFileAccessTest, ReplaceFailuresCarryTheirErrorNumbers) {
  Write("plain", "x");
  fs::create_directory(Path("folder"));
  // A folder deleted while the program runs: the start directory's file has no place.
  EXPECT_EQ(FailureCode(Path("missing/SaveCalendar.zorv")), kIoInvalidFilename);
  EXPECT_EQ(FailureCode(Path("plain/SaveCalendar.zorv")), kIoInvalidFilename);
  // A folder in the file's place stays a folder.
  EXPECT_EQ(FailureCode(Path("folder")), kIoAccessDenied);
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  EXPECT_EQ(StrayFiles("folder"), 1);  // only "plain"
}

// Also for root, whom access() lets write anything: the permission bits decide.
TEST_F(QtFileAccessTest, AReadOnlyFileIsNotReplaced) {
  for (const auto mode : {fs::perms(0444), fs::perms(0400), fs::perms(0)}) {
    Write("SaveCalendar.zorv", "kept");
    fs::permissions(Path("SaveCalendar.zorv"), mode);
    EXPECT_EQ(FailureCode(Path("SaveCalendar.zorv")), kIoAccessDenied) << static_cast<int>(mode);
    fs::permissions(Path("SaveCalendar.zorv"), fs::perms(0644));
    EXPECT_EQ(files_.ReadWholeFile(Path("SaveCalendar.zorv")), "kept");
    fs::remove(Path("SaveCalendar.zorv"));
  }
  // One write permission is enough.
  Write("SaveCalendar.zorv", "old");
  fs::permissions(Path("SaveCalendar.zorv"), fs::perms(0600));
  EXPECT_EQ(FailureCode(Path("SaveCalendar.zorv")), 0);
}

TEST_F(QtFileAccessTest, WhatCannotBeOpenedIsNoFile) {
  fs::create_directory(Path("folder"));
  EXPECT_FALSE(files_.ReadWholeFile(Path("missing")));
  EXPECT_FALSE(files_.ReadWholeFile(Path("folder")));
}

int ReadFailure(QtFileAccess& files, const std::string& path) {
  try {
    files.ReadWholeFile(path);
  } catch (const TIoError& error) {
    return error.Code();
  }
  return 0;
}

// A pipe would block the start before any window shows; /dev/zero or a huge file would
// be read until memory runs out. Each is refused before it is read.
TEST_F(QtFileAccessTest, OnlyAPlainFileOfSettingsSizeIsRead) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", Path("zero"));
  // Opens, but the memory at address 0 cannot be read.
  fs::create_symlink("/proc/self/mem", Path("unreadable"));
  { std::ofstream(Path("sparse")); }
  fs::resize_file(Path("sparse"), uint64_t{1} << 40);
  Write("limit", std::string(kSettingsFileSizeLimit, ' '));
  Write("over", std::string(kSettingsFileSizeLimit + 1, ' '));
  const std::pair<const char*, int> cases[] = {
      {"fifo", kIoAccessDenied},   {"zero", kIoAccessDenied}, {"unreadable", kIoReadFault},
      {"sparse", kIoFileTooLarge}, {"over", kIoFileTooLarge}, {"limit", 0},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(ReadFailure(files_, Path(name)), code) << name;
}

// Started in, or left by, a folder since deleted: nothing is read, and the file is
// never written to the root folder instead.
TEST_F(QtFileAccessTest, AStartDirectoryThatIsGoneHoldsNoFile) {
  const fs::path before = fs::current_path();
  fs::create_directory(Path("start"));
  fs::current_path(Path("start"));
  fs::remove(Path("start"));
  const std::string directory = files_.CurrentDirectory();
  fs::current_path(before);
  EXPECT_EQ(directory, "");
  const std::string path = files_.JoinPath(directory, "SaveCalendar.zorv");
  const bool rootHadOne = fs::exists("/SaveCalendar.zorv");
  EXPECT_FALSE(files_.ReadWholeFile(path));
  EXPECT_EQ(FailureCode(path), kIoInvalidFilename);
  EXPECT_EQ(fs::exists("/SaveCalendar.zorv"), rootHadOne);
}

TEST_F(QtFileAccessTest, PathsJoinWithASlash) {
  EXPECT_EQ(files_.JoinPath("/home/user", "SaveCalendar.zorv"), "/home/user/SaveCalendar.zorv");
  EXPECT_EQ(files_.JoinPath("/", "SaveCalendar.zorv"), "//SaveCalendar.zorv");
  EXPECT_EQ(files_.CurrentDirectory(), fs::current_path().string());
}

// Each errno by its meaning; none may show the text of the table number it shares
// (EIO is 5, EINTR 4, ENOENT 2, ESRCH 3).
TEST(PosixIoErrorTest, ErrnoValuesBecomeTheSettingsFilesErrorNumbers) {
  struct TCase {
    int Errno;
    int Reading;
    int Writing;
  };
  const TCase cases[] = {
      {ENOENT, kIoFileNotFound, kIoInvalidFilename},
      {ENOTDIR, kIoInvalidFilename, kIoInvalidFilename},
      {ENAMETOOLONG, kIoInvalidFilename, kIoInvalidFilename},
      {ELOOP, kIoInvalidFilename, kIoInvalidFilename},
      {EMFILE, kIoTooManyOpenFiles, kIoTooManyOpenFiles},
      {ENFILE, kIoTooManyOpenFiles, kIoTooManyOpenFiles},
      {EACCES, kIoAccessDenied, kIoAccessDenied},
      {EPERM, kIoAccessDenied, kIoAccessDenied},
      {EROFS, kIoAccessDenied, kIoAccessDenied},
      {EISDIR, kIoAccessDenied, kIoAccessDenied},
      {ENOSPC, kIoDiskFull, kIoDiskFull},
      {EDQUOT, kIoDiskFull, kIoDiskFull},
      {EFBIG, kIoFileTooLarge, kIoFileTooLarge},
      {ENOMEM, 8, 8},
      {EIO, kIoReadFault, kIoWriteFault},
      {EINTR, kIoReadFault, kIoWriteFault},
      {ESRCH, kIoReadFault, kIoWriteFault},
      {ENETDOWN, kIoReadFault, kIoWriteFault},  // 100, "Read beyond end of file"'s number
      {EISCONN, kIoReadFault, kIoWriteFault},   // 106, "Invalid numeric input"'s number
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(IoErrorNumber(c.Errno, TFileStep::Reading), c.Reading) << c.Errno;
    EXPECT_EQ(IoErrorNumber(c.Errno, TFileStep::Writing), c.Writing) << c.Errno;
  }
  EXPECT_EQ(IoErrorText(IoErrorNumber(EIO, TFileStep::Writing)), "I/O error 29");
}

}  // namespace
}  // namespace zorvel
