#include <gtest/gtest.h>

#include "schedule/RefreshNames.h"

namespace zorvel {
namespace {

std::string Repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// The hash's digits are fixed: a task or unit registered by an earlier version keeps its
// name, so unticking it still finds it.
TEST(RefreshNames, UnitsCarryTheEscapedFolderUntilSystemdsLimitThenItsHash) {
  // "zorvel-refresh-" is 15 characters and ".service" 8: 232 are left for the folder.
  const std::string fits = Repeated("x", 232);
  const struct {
    std::string folder;
    std::string escaped;
    std::string service;
    std::string timer;
  } cases[] = {
      {"/home/anna", "home-anna", "zorvel-refresh-home-anna.service", "zorvel-refresh-home-anna.timer"},
      {"/data/Календарь", "data-\\xd0\\x9a", "zorvel-refresh-data-\\xd0\\x9a.service",
       "zorvel-refresh-data-\\xd0\\x9a.timer"},
      {"/fits", fits, "zorvel-refresh-" + fits + ".service", "zorvel-refresh-" + fits + ".timer"},
      {"/too/long", fits + "x", "zorvel-refresh-" + ShortHash("/too/long") + ".service",
       "zorvel-refresh-" + ShortHash("/too/long") + ".timer"},
  };
  for (const auto& c : cases) {
    const TRefreshUnitNames names = RefreshUnitNames(c.folder, c.escaped);
    EXPECT_EQ(names.Service, c.service) << c.folder;
    EXPECT_EQ(names.Timer, c.timer) << c.folder;
    EXPECT_EQ(names.Autostart, "zorvel-refresh-" + ShortHash(c.folder) + ".desktop") << c.folder;
  }
  EXPECT_EQ(RefreshUnitNames("/fits", fits).Service.size(), 255u);
}

TEST(RefreshNames, ShortHashIsSixteenFixedDigitsOfTheBytes) {
  EXPECT_EQ(ShortHash("/home/anna"), "0931b264a1a313d8");
  EXPECT_EQ(ShortHash("/data/Календарь"), "5b429c7e5cfec5c8");
}

TEST(RefreshNames, TaskIsNamedByThePrefixAndAHashOfUserAndFolder) {
  const struct {
    std::u16string user;
    std::u16string folder;
    std::string name;
  } cases[] = {
      {u"PC\\ANNA", u"C:\\КАЛЕНДАРЬ", "Зорвель — 50a77308"},
      {u"PC\\ANNA", u"C:\\КАЛЕНДАРЬ 2", "Зорвель — c732cbea"},
      {u"PC\\BORIS", u"C:\\КАЛЕНДАРЬ", "Зорвель — 43ce15f5"},
      // The user comes first: swapped, the two make another task.
      {u"C:\\КАЛЕНДАРЬ", u"PC\\ANNA", "Зорвель — 5692aa00"},
  };
  for (const auto& c : cases) EXPECT_EQ(RefreshTaskName(c.user, c.folder), c.name);
}

}  // namespace
}  // namespace zorvel
