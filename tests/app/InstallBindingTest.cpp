/*
 * Checks the install function that BindInstallCommand makes from a drawing context and the
 * calendar services. TBinding holds fakes for both and the bound Install; a test fills in the
 * files, calls Install and looks at the returned source states, the bytes written to the desktop
 * and the texts measured for drawing. The fetcher is always offline, so an address without a kept
 * copy gives an error while local files can still be read.
 */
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

// Files held in memory by path. A missing path reads as nullopt, and the size limit is ignored
// because the texts here are tiny.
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

// 10 January 2027, 12:00 in Moscow.
constexpr long long kNow = 1799571600;

// A form without leading zeros, as in 11/1/2027, so an agenda line shows that it used this
// formatter and not a fixed one.
struct TDates : IDateFormat {
  std::string DateToText(const TDate& date) override {
    return std::to_string(date.Day) + "/" + std::to_string(date.Month) + "/" + std::to_string(date.Year);
  }
  std::optional<TDate> TextToDate(const std::string&) override { return std::nullopt; }
};

// Members are built in the order they are declared, so Context and Calendars must stay below the
// fakes they use and Install below both. The folder function captures this, so the object must not
// be copied or moved.
struct TBinding {
  TDates Dates;
  fakes::FakeGraphicsPlatform Graphics;
  fakes::FakeLocaleNames Names;
  TFakeDesktop Desktop;
  TInstallContext Context{Graphics, Desktop, Names};
  TFiles Files;
  TOfflineFetcher Fetcher;
  int FolderAsked = 0;
  TCalendarServices Calendars{Files,
                              Fetcher,
                              [this] {
                                ++FolderAsked;
                                return std::string("/data");
                              },
                              FixedOffset(3 * 3600),
                              [] { return kNow; },
                              &Dates,
                              [](const std::string& text) { return "[" + text + "]"; }};
  TInstallRunner Install = BindInstallCommand(Context, Calendars);

  // Sets the desktop after Install is bound, which works because the screen and path are read at
  // the time of the call.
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
  // The date passed is 1 January although the clock says 10 January: LastRead below must come from
  // the argument.
  const TSourceStates states = b.Install(DefaultCalendarStyle(), 1, {2027, 1, 1}, choice);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0].Error, "");
  EXPECT_EQ(states[0].LastRead, "2027-01-01");
  EXPECT_EQ(states[1].Error, "Файл не найден или не открывается");
  // The fetcher's own text, handed through unchanged.
  EXPECT_EQ(states[2].Error, "Сервер не отвечает");
  // Two sources out of three failed and the wallpaper was written nevertheless.
  EXPECT_FALSE(b.Desktop.WrittenBytes.empty());
}

// The data folder is made by asking for it: an install without sources leaves it alone.
TEST(InstallBinding, WithoutSourcesTheDataFolderIsNotAsked) {
  TBinding b;
  EXPECT_TRUE(b.Install(DefaultCalendarStyle(), 1, {2027, 1, 1}, {true, {}}).empty());
  EXPECT_EQ(b.FolderAsked, 0);
  EXPECT_FALSE(b.Desktop.WrittenBytes.empty());
}

// Looks for an exact text among those the fake graphics were asked to measure. Text has to be
// measured to be laid out, so this stands for the line being part of the calendar.
bool Measured(const TBinding& b, const std::string& text) {
  for (const auto& [measured, font] : b.Graphics.DisplayMeasures) {
    if (measured == text) return true;
  }
  return false;
}

// The agenda's lines are made from the events sources, in the user's date form, the
// summary as system text; nothing of it when the agenda is off.
TEST(InstallBinding, TheAgendaTakesTheNextEventsOfTheEventsSources) {
  // One event with a time and one for a whole day. 12:30 UTC plus the fixed three hours gives
  // 15:30; the whole-day event must show no time.
  const std::string events =
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Созвон\r\nDTSTART:20270111T123000Z\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Отпуск\r\nDTSTART;VALUE=DATE:20270301\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  TCalendarStyle style = DefaultCalendarStyle();
  style.Agenda = {true, 5};
  const TCalendarChoice choice{false, {{TSourceRole::Events, "/c/e.ics"}}};
  TBinding shown;
  shown.Files.Files["/c/e.ics"] = events;
  shown.Install(style, 1, {2027, 1, 10}, choice);
  EXPECT_TRUE(Measured(shown, "11/1/2027 15:30 [Созвон]"));
  EXPECT_TRUE(Measured(shown, "1/3/2027 [Отпуск]"));
  // A new binding, since the measures of the first one would still contain the line.
  TBinding hidden;
  hidden.Files.Files["/c/e.ics"] = events;
  style.Agenda.Shown = false;
  hidden.Install(style, 1, {2027, 1, 10}, choice);
  EXPECT_FALSE(Measured(hidden, "11/1/2027 15:30 [Созвон]"));
}

}  // namespace
}  // namespace zorvel
