/*
 * Checks that the daily refresh is registered and removed as systemd user units plus an autostart
 * entry, using scratch folders and a recorder in place of systemctl. The socket opened by
 * StartManager decides which way a test goes: with it systemctl calls are expected, without it
 * none, so it has to be opened before Register. The recorder changes nothing on disk, so tests
 * that need the link made by `enable` create it themselves.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/Error.h"
#include "platform/linux/system/SystemdDailySchedule.h"

namespace zorvel {
namespace {

namespace fs = std::filesystem;
using TCalls = std::vector<std::vector<std::string>>;

// A scratch ~/.config and a runtime folder where a stand-in for the user manager listens
// when asked; systemctl's calls are recorded, and the one named in FailOn fails.
class SystemdDailyScheduleTest : public testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char folder[] = "/tmp/zorvel-schedule-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    dir_ = folder;
    // Only the runtime side is created; the config folder is left for Register to make.
    fs::create_directories(dir_ / "run/systemd");
  }
  void TearDown() override {
    if (manager_ >= 0) ::close(manager_);
    fs::remove_all(dir_);
  }

  void StartManager() {
    manager_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (dir_ / "run/systemd/private").string();
    // Copies the terminating null too. The path has to fit in sun_path, which the short folder
    // under /tmp sees to.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(manager_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening is enough for a client to connect: the kernel queues the connection, and nothing
    // here has to accept it.
    ASSERT_EQ(::listen(manager_, 4), 0);
  }

  SystemdDailySchedule Schedule(const std::string& program = "/opt/zorvel/zorvel") {
    return SystemdDailySchedule(program, {(dir_ / "config").string(), (dir_ / "run").string()},
                                [this](const std::vector<std::string>& arguments) {
                                  // Recorded before the failure is raised, so calls_ holds the
                                  // failing call as well. Just the last argument is compared: with
                                  // a timer name in failOn_, "daemon-reload" passes and "enable
                                  // --now" on that timer throws.
                                  calls_.push_back(arguments);
                                  if (!failOn_.empty() && arguments.back() == failOn_)
                                    throw TError("systemctl --user " + failOn_ + ": Access denied");
                                });
  }

  fs::path Config(const std::string& relative) const { return dir_ / "config" / relative; }
  std::string Read(const std::string& relative) const {
    std::ifstream file(Config(relative));
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // Every file under the scratch ~/.config.
  std::vector<std::string> ConfigFiles() const {
    std::vector<std::string> files;
    // The iterator below would throw on a folder that does not exist.
    if (!fs::exists(dir_ / "config")) return files;
    // Folders are left out, so empty ones that stay behind do not count. A link whose target is
    // gone is still listed, which lets the tests notice a leftover one.
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "config"))
      if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), dir_ / "config").string());
    // Directory order is unspecified, so the names are sorted to compare with a fixed list.
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path dir_;
  int manager_ = -1;
  TCalls calls_;
  std::string failOn_;
  const std::string folder_ = "/home/anna/Календарь";
  // Has to name the same folder as folder_, or the expected file names would not match.
  const TRefreshUnitFiles names_ = RefreshUnitNamesFor("/home/anna/Календарь");
};

TEST_F(SystemdDailyScheduleTest, RegistersTheTimerWithTheUserManagerAndRemovesAllOfIt) {
  StartManager();
  SystemdDailySchedule schedule = Schedule();
  EXPECT_FALSE(schedule.IsRegistered(folder_));

  EXPECT_EQ(schedule.Register(folder_), "");

  // The reload comes first, so that the manager knows the new timer by the time it is enabled.
  const TCalls registered{{"--user", "daemon-reload"}, {"--user", "enable", "--now", names_.TimerName}};
  EXPECT_EQ(calls_, registered);
  EXPECT_EQ(ConfigFiles(),
            (std::vector<std::string>{"autostart/" + names_.AutostartName, "systemd/user/" + names_.ServiceName,
                                      "systemd/user/" + names_.TimerName}));
  const TRefreshUnitFiles files = RefreshUnitFilesFor("/opt/zorvel/zorvel", folder_);
  EXPECT_EQ(Read("systemd/user/" + names_.ServiceName), files.Service);
  EXPECT_EQ(Read("systemd/user/" + names_.TimerName), files.Timer);
  EXPECT_EQ(Read("autostart/" + names_.AutostartName), files.Autostart);
  EXPECT_TRUE(schedule.IsRegistered(folder_));
  // Another folder, and this folder for another program file, are not registered.
  EXPECT_FALSE(schedule.IsRegistered("/home/anna"));
  EXPECT_FALSE(Schedule("/usr/bin/zorvel").IsRegistered(folder_));

  // What `enable` links, as systemctl would.
  fs::create_directories(Config("systemd/user/timers.target.wants"));
  fs::create_symlink(Config("systemd/user/" + names_.TimerName),
                     Config("systemd/user/timers.target.wants/" + names_.TimerName));
  calls_.clear();
  schedule.Unregister(folder_);

  // The reverse order: the timer is stopped and disabled while the manager still knows it, and the
  // reload comes last.
  const TCalls unregistered{{"--user", "disable", "--now", names_.TimerName}, {"--user", "daemon-reload"}};
  EXPECT_EQ(calls_, unregistered);
  EXPECT_TRUE(ConfigFiles().empty());
  EXPECT_FALSE(schedule.IsRegistered(folder_));
}

TEST_F(SystemdDailyScheduleTest, WithoutAUserManagerOnlyTheLogOnEntryIsWrittenAndTheNoteSaysWhy) {
  SystemdDailySchedule schedule = Schedule();
  const std::string note = schedule.Register(folder_);
  EXPECT_NE(note.find("systemd"), std::string::npos);
  EXPECT_TRUE(calls_.empty());
  // The log-on entry alone is enough for IsRegistered to say yes.
  EXPECT_EQ(ConfigFiles(), std::vector<std::string>{"autostart/" + names_.AutostartName});
  EXPECT_TRUE(schedule.IsRegistered(folder_));

  schedule.Unregister(folder_);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(ConfigFiles().empty());
}

TEST_F(SystemdDailyScheduleTest, AFailedRegistrationLeavesNothingBehind) {
  StartManager();
  // The reload succeeds and the enable then fails, so the error comes partway through and what was
  // already written has to be taken back.
  failOn_ = names_.TimerName;
  SystemdDailySchedule schedule = Schedule();
  try {
    schedule.Register(folder_);
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_NE(std::string(error.what()).find("Access denied"), std::string::npos);
  }
  EXPECT_TRUE(ConfigFiles().empty());
  EXPECT_FALSE(schedule.IsRegistered(folder_));
}

TEST_F(SystemdDailyScheduleTest, UnitsLeftWhereTheManagerIsGoneAreRemovedWithTheirLink) {
  StartManager();
  SystemdDailySchedule schedule = Schedule();
  schedule.Register(folder_);
  fs::create_directories(Config("systemd/user/timers.target.wants"));
  fs::create_symlink(Config("systemd/user/" + names_.TimerName),
                     Config("systemd/user/timers.target.wants/" + names_.TimerName));
  ::close(manager_);
  // Keeps TearDown from closing the same descriptor a second time.
  manager_ = -1;
  // Closing a Unix socket leaves its file in place, so it is removed separately.
  fs::remove(dir_ / "run/systemd/private");
  calls_.clear();

  schedule.Unregister(folder_);

  // With no manager to run `disable`, Unregister has to delete the link itself along with the
  // units.
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(ConfigFiles().empty());
}

}  // namespace
}  // namespace zorvel
