/*
 * Exercises reading, replacing and path joining on real files, and the translation of errno values
 * into the settings files' error numbers. Each fixture test gets a fresh temporary folder, which
 * is deleted afterwards, and its helpers take names relative to that folder. The replace tests
 * look at the target's content, at the error number thrown and at files left beside the target.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/qt/system/PosixIoError.h"
#include "platform/qt/system/QtFileAccess.h"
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
    // Each comparison adds 0 or 1: a folder holding "folder" and "plain", asked about "folder",
    // gives 1.
    for (const auto& entry : fs::directory_iterator(dir_)) count += entry.path().filename() != name;
    return count;
  }
  // Returns 0 when the replace succeeds; an exception other than TIoError passes through and fails
  // the test.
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
  // 0640 differs from the 0600 or 0644 a newly created file would usually get, so a lost mode
  // shows up.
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
  // By default SIGXFSZ ends the process; once ignored, the oversized write fails with EFBIG
  // instead.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so it can be raised again without privileges. The 1000 bytes
  // written below far exceed these 8.
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int code = 0;
  try {
    files_.ReplaceFile(Path("SaveCalendar.zorv"), std::string(1000, 'x'));
  } catch (const TIoError& error) {
    code = error.Code();
  }
  // The limit applies to the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(code, EFBIG);
  EXPECT_EQ(files_.ReadWholeFile(Path("SaveCalendar.zorv")), "the previous settings");
  EXPECT_EQ(StrayFiles("SaveCalendar.zorv"), 0);
}

TEST_F(QtFileAccessTest, ReplaceFailuresCarryTheirErrorNumbers) {
  Write("plain", "x");
  fs::create_directory(Path("folder"));
  // A missing parent folder gives ENOENT, while "plain" is a regular file used as a folder and
  // gives ENOTDIR; the two map to different numbers.
  EXPECT_EQ(FailureCode(Path("missing/SaveCalendar.zorv")), kIoFileNotFound);
  EXPECT_EQ(FailureCode(Path("plain/SaveCalendar.zorv")), kIoInvalidFilename);
  // A folder in the file's place stays a folder.
  EXPECT_EQ(FailureCode(Path("folder")), EISDIR);
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  EXPECT_EQ(StrayFiles("folder"), 1);  // only "plain"
}

TEST_F(QtFileAccessTest, AReadOnlyFileIsNotReplaced) {
  // Permission bits don't stop root, so the replace would not be refused.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  Write("SaveCalendar.zorv", "kept");
  fs::permissions(Path("SaveCalendar.zorv"), fs::perms(0444));
  // Renaming over a file needs write permission on its folder only, so the refusal must come from
  // the file's own mode.
  EXPECT_EQ(FailureCode(Path("SaveCalendar.zorv")), kIoAccessDenied);
  EXPECT_EQ(files_.ReadWholeFile(Path("SaveCalendar.zorv")), "kept");
}

TEST_F(QtFileAccessTest, WhatCannotBeReadIsNoFile) {
  fs::create_directory(Path("folder"));
  // An unreadable path gives a result that tests false, not an exception.
  EXPECT_FALSE(files_.ReadWholeFile(Path("missing")));
  EXPECT_FALSE(files_.ReadWholeFile(Path("folder")));
}

TEST_F(QtFileAccessTest, PathsJoinWithASlash) {
  EXPECT_EQ(files_.JoinPath("/home/user", "SaveCalendar.zorv"), "/home/user/SaveCalendar.zorv");
  // The slash is added even when the folder already ends in one.
  EXPECT_EQ(files_.JoinPath("/", "SaveCalendar.zorv"), "//SaveCalendar.zorv");
  EXPECT_EQ(files_.CurrentDirectory(), fs::current_path().string());
}

TEST(PosixIoErrorTest, ErrnoValuesBecomeTheSettingsFilesErrorNumbers) {
  // Several errno values share one number, and EIO and EISDIR come back unchanged.
  const std::pair<int, int> cases[] = {
      {ENOENT, kIoFileNotFound},
      {ENOTDIR, kIoInvalidFilename},
      {ENAMETOOLONG, kIoInvalidFilename},
      {EMFILE, kIoTooManyOpenFiles},
      {ENFILE, kIoTooManyOpenFiles},
      {EACCES, kIoAccessDenied},
      {EPERM, kIoAccessDenied},
      {EROFS, kIoAccessDenied},
      {ENOSPC, kIoDiskFull},
      {EDQUOT, kIoDiskFull},
      {EIO, EIO},
      {EISDIR, EISDIR},
  };
  for (auto [errnoValue, number] : cases) EXPECT_EQ(IoErrorNumber(errnoValue), number) << errnoValue;
}

}  // namespace
}  // namespace zorvel
