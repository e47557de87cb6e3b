#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/InstallBinding.h"
#include "settings/IoError.h"
#include "tests/app/OfflineFetcher.h"
#include "tests/desktop/FakeDesktop.h"
#include "tests/render/FakeGraphics.h"

namespace zorvel {
namespace {

struct TFiles : IFileAccess {
  std::map<std::string, std::string> Files;
  std::string CurrentDirectory() override { return "/start"; }
  std::string JoinPath(const std::string& directory, const std::string& name) override {
    return directory + "/" + name;
  }
  std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t) override {
    auto it = Files.find(path);
    if (it == Files.end()) return std::nullopt;
    return it->second;
  }
  void ReplaceFile(const std::string& path, const std::string& bytes) override { Files[path] = bytes; }
};

struct TBinding {
  fakes::FakeGraphicsPlatform Graphics;
  fakes::FakeLocaleNames Names;
  TFakeDesktop Desktop;
  TInstallContext Context{Graphics, Desktop, Names};
  TFiles Files;
  TOfflineFetcher Fetcher;
  int FolderAsked = 0;
  TCalendarServices Calendars{Files, Fetcher,
                              [this] {
                                ++FolderAsked;
                                return std::string("/data");
                              },
                              FixedOffset(3 * 3600)};
  TInstallRunner Install = BindInstallCommand(Context, Calendars);

  TBinding() {
    Desktop.Screen = {400, 300};
    Desktop.Path = "/data/MonPapierPeint.bmp";
  }
};

// Each source's state comes back in order; none stops the install.
TEST(InstallBinding, InstallsWhateverTheSourcesGiveAndSaysHowEachFared) {
  TBinding b;
  b.Files.Files["/c/good.ics"] =
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270111\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  const TCalendarChoice choice{
      true,
      {{TSourceRole::Off, "/c/good.ics"}, {TSourceRole::Work, "/c/gone.ics"}, {TSourceRole::Off, "webcal://e.test/a"}}};
  const TSourceStates states = b.Install(DefaultCalendarStyle(), 1, {2027, 1, 1}, choice);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0].Error, "");
  EXPECT_EQ(states[0].LastRead, "2027-01-01");
  EXPECT_EQ(states[1].Error, "Файл не найден или не открывается");
  EXPECT_EQ(states[2].Error, "Сервер не отвечает");
  EXPECT_FALSE(b.Desktop.WrittenBytes.empty());
}

// The data folder is made by asking for it: an install without sources leaves it alone.
TEST(InstallBinding, WithoutSourcesTheDataFolderIsNotAsked) {
  TBinding b;
  EXPECT_TRUE(b.Install(DefaultCalendarStyle(), 1, {2027, 1, 1}, {true, {}}).empty());
  EXPECT_EQ(b.FolderAsked, 0);
  EXPECT_FALSE(b.Desktop.WrittenBytes.empty());
}

}  // namespace
}  // namespace zorvel
