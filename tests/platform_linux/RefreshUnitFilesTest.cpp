/*
 * Checks the names and contents of the refresh files made for a folder: how its path is escaped
 * into a unit name, when a hash takes its place, how paths are quoted in each file, and which
 * paths are refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/linux/system/RefreshUnitFiles.h"
#include "platform/linux/system/SystemdEscape.h"
#include "base/Error.h"
#include "schedule/RefreshNames.h"

namespace zorvel {
namespace {

// What systemd's own tool makes of the path; empty when the tool is not there.
std::string RealSystemdEscape(const std::string& path) {
  std::string command = "systemd-escape --path -- '";
  // Inside single quotes the shell takes everything literally except the quote itself, so each one
  // closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
  for (const char c : path) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
  command += "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string out;
  char chunk[256];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
  // When the shell cannot find the tool it exits with a non-zero status, which ends up here as an
  // empty result.
  if (pclose(pipe) != 0) return "";
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Slashes turn into "-", so a real "-" has to be written \x2d. A dot is escaped just at the very
// start of the name, and repeated slashes and "." parts drop out.
TEST(SystemdEscape, NamesAFolderAsSystemdEscapeDoes) {
  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {"/", "-"},
      {"/home/anna", "home-anna"},
      {"/home/anna/", "home-anna"},
      {"//home//anna/./x", "home-anna-x"},
      {"/home/my-pics/a b", "home-my\\x2dpics-a\\x20b"},
      {"/.hidden/.also", "\\x2ehidden-.also"},
      {"/data/Календарь",
       "data-\\xd0\\x9a\\xd0\\xb0\\xd0\\xbb\\xd0\\xb5\\xd0\\xbd\\xd0\\xb4\\xd0\\xb0\\xd1\\x80\\xd1\\x8c"},
      {"/x/100%$\\@:_.", "x-100\\x25\\x24\\x5c\\x40:_."},
  };
  // The root folder escapes to "-", so an empty answer can only mean that the tool did not run
  // properly.
  const bool haveTool = !RealSystemdEscape("/").empty();
  for (const auto& c : cases) {
    EXPECT_EQ(SystemdEscapePath(c.path), c.expected) << c.path;
    if (haveTool) {
      EXPECT_EQ(SystemdEscapePath(c.path), RealSystemdEscape(c.path)) << c.path;
    }
  }
}

TEST(RefreshUnitFiles, NamesCarryTheFolderUntilItIsTooLongForSystemd) {
  const TRefreshUnitFiles shortName = RefreshUnitNamesFor("/home/anna");
  EXPECT_EQ(shortName.ServiceName, "zorvel-refresh-home-anna.service");
  EXPECT_EQ(shortName.TimerName, "zorvel-refresh-home-anna.timer");
  // The autostart name carries the hash even when the folder is short enough for the unit names.
  EXPECT_EQ(shortName.AutostartName, "zorvel-refresh-" + ShortHash("/home/anna") + ".desktop");

  // 29 Cyrillic letters, two bytes and eight characters each once escaped: 232, the
  // most that fits between the prefix and the suffix.
  std::string fits = "/";
  for (int i = 0; i < 29; ++i) fits += "ж";
  // The prefix is 15 characters and ".service" 8, so 15 + 232 + 8 = 255. One more letter would
  // make 263, and the hash is used instead.
  EXPECT_EQ(RefreshUnitNamesFor(fits).ServiceName.size(), 255u);
  const std::string longer = fits + "ж";
  EXPECT_EQ(RefreshUnitNamesFor(longer).ServiceName, "zorvel-refresh-" + ShortHash(longer) + ".service");
  EXPECT_NE(ShortHash(longer), ShortHash(fits));
}

TEST(RefreshUnitFiles, QuotesTheProgramForSystemdAndTheDesktopEntry) {
  EXPECT_EQ(SystemdExecPath("/opt/my apps/zorvel"), "\"/opt/my apps/zorvel\"");
  // A "%" starts a specifier in a unit file and is doubled; the "$" in the program's path stays as
  // it is.
  EXPECT_EQ(SystemdExecPath("/a b/c%d$e"), "\"/a b/c%%d$e\"");
  // Quoted for Exec= (\\ for \, \$ for $), then every backslash doubled as a string value.
  EXPECT_EQ(DesktopExecWord("/a b/$x`y\\z%\"q"), "\"/a b/\\\\$x\\\\`y\\\\\\\\z%%\\\\\"q\"");

  const TRefreshUnitFiles files = RefreshUnitFilesFor("/opt/Зорвель 1/zorvel", "/home/anna/100%");
  EXPECT_NE(files.Service.find("\nExecStart=\"/opt/Зорвель 1/zorvel\" --refresh\n"), std::string::npos);
  // The folder's "%" is doubled here but stays single in the desktop entry's Path=.
  EXPECT_NE(files.Service.find("\nWorkingDirectory=/home/anna/100%%\n"), std::string::npos);
  EXPECT_NE(files.Timer.find("\nOnCalendar=*-*-* 00:00:30\nPersistent=true\n"), std::string::npos);
  EXPECT_NE(files.Autostart.find("\nExec=\"/opt/Зорвель 1/zorvel\" --refresh\nPath=/home/anna/100%\n"),
            std::string::npos);
}

TEST(RefreshUnitFiles, RefusesAFolderAUnitFileCannotHold) {
  // A line break would end the setting early, and a backslash at the end of a line continues it
  // onto the next. The folder "/home/anna/100%" above is accepted, while a program path with "%"
  // is refused below.
  for (const std::string folder : {"/home/a\nb", "/home/ab ", "/home/ab\\", "/home/a\tb"}) {
    EXPECT_THROW(RefreshUnitFilesFor("/usr/bin/zorvel", folder), TError) << folder;
  }
  for (const std::string program :
       {"/usr/bin/zorvel\n", "/opt/a\\b/zorvel", "/opt/\"a\"/zorvel", "/opt/a'b", "/opt/100%/zorvel"}) {
    EXPECT_THROW(RefreshUnitFilesFor(program, "/home/anna"), TError) << program;
  }
}

}  // namespace
}  // namespace zorvel
