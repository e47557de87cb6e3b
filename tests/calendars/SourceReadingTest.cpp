/*
 * Runs ReadSources against files held in memory and a fetcher with scripted answers, then follows
 * the readings through ReadCalendars and MonthDayMarks to the days marked off in March 2027. A
 * test seeds files_ and the fetcher's Answers, reads, and checks errors, read times, days,
 * requests and kept files. A reading can carry an error and a calendar together, because a kept
 * copy serves when a fetch fails. Files and requests carry over between reads within one test,
 * while googletest builds a new fixture for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calendars/KeptCopy.h"
#include "calendars/MonthMarks.h"
#include "calendars/SourceReading.h"
#include "settings/IoError.h"
#include "tests/calendars/CalendarText.h"

namespace zorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A missing file gives nullopt and one over the limit throws, so a reader can report the two
// differently. A file of exactly sizeLimit bytes is still returned.
struct TFiles : IFileAccess {
  std::map<std::string, std::string> Files;
  bool WritesFail = false;
  std::string CurrentDirectory() override { return "/start"; }
  std::string JoinPath(const std::string& directory, const std::string& name) override {
    return directory + "/" + name;
  }
  std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t sizeLimit) override {
    auto it = Files.find(path);
    if (it == Files.end()) return std::nullopt;
    if (it->second.size() > sizeLimit) throw TIoError(kIoFileTooLarge);
    return it->second;
  }
  void ReplaceFile(const std::string& path, const std::string& bytes) override {
    // Throws before the assignment, so a failed write leaves the old bytes in place, or no file if
    // there was none.
    if (WritesFail) throw TIoError(kIoDiskFull);
    Files[path] = bytes;
  }
};

struct TFetcher : ICalendarFetcher {
  std::vector<TFetchResult> Answers;  // one per fetch, in order
  std::vector<TFetchRequest> Requests;
  TFetchResult Fetch(const TFetchRequest& request) override {
    Requests.push_back(request);
    // The request is already recorded, so size() - 1 is the index of its answer. A fetch beyond
    // the script makes at() throw std::out_of_range instead of reading past the list.
    TFetchResult answer = Answers.at(Requests.size() - 1);
    return answer;
  }
};

std::string OneDay(const char* date) {
  return CalendarText(std::string("BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:") + date + "\nEND:VEVENT");
}

// The values follow the field order of TFetchResult: kind, body, ETag, modification time and,
// last, the reason of a failure.
TFetchResult Fetched(const std::string& body, const std::string& etag = "", const std::string& modified = "") {
  return {TFetchResult::TKind::Fetched, body, etag, modified, ""};
}
TFetchResult NotModified() { return {TFetchResult::TKind::NotModified, "", "", "", ""}; }
TFetchResult Failed(const std::string& why) { return {TFetchResult::TKind::Failed, "", "", "", why}; }

constexpr const char* kAddress = "https://calendars.test/ru.ics";

class SourceReading : public ::testing::Test {
 protected:
  std::vector<TSourceReading> Read(const TCalendarChoice& choice, bool withFetcher = true,
                                   const std::string& now = "01.01.2027 10:00") {
    // Passing now in lets a test tell the time of one read from that of another. A null fetcher
    // stands for reading without the network.
    return ReadSources(choice, {files_, "/data", withFetcher ? &fetcher_ : nullptr, now});
  }
  std::vector<int> OffDays(const TCalendarChoice& choice, const std::vector<TSourceReading>& readings) {
    // The month is fixed, so a test's events must fall in March 2027 to be seen at all.
    const TDayMarks marks = MonthDayMarks(choice, ReadCalendars(readings), 2027, 3);
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d) {
      if (marks[d] == TDayMark::Off) days.push_back(d);
    }
    return days;
  }
  // Uses the same naming function and the same /data folder as Read, so a file seeded under this
  // path is the one the reader looks for.
  std::string Kept() { return "/data/" + KeptCopyNames(kAddress).Text; }
  std::string KeptValidators() { return "/data/" + KeptCopyNames(kAddress).Validators; }

  TFiles files_;
  TFetcher fetcher_;
};

TEST_F(SourceReading, FilesAreReadInOrderAndABadOneStopsNoOther) {
  files_.Files["/c/one.ics"] = OneDay("20270301");
  files_.Files["/c/html.ics"] = "<html></html>";
  // One byte over the limit, so ReadFileUpTo throws before there is any text to parse. That is why
  // the message below speaks of the file, not the calendar.
  files_.Files["/c/huge.ics"] = std::string(kCalendarTextLimit + 1, ' ');
  files_.Files["/c/two.ics"] = OneDay("20270302");
  const TCalendarChoice choice{false,
                               {{TSourceRole::Off, "/c/one.ics"},
                                {TSourceRole::Off, "/c/missing.ics"},
                                {TSourceRole::Off, "/c/html.ics"},
                                {TSourceRole::Off, "/c/huge.ics"},
                                {TSourceRole::Off, "/c/two.ics"}}};
  const std::vector<TSourceReading> readings = Read(choice);
  ASSERT_EQ(readings.size(), 5u);
  EXPECT_EQ(readings[0].State.Error, "");
  EXPECT_EQ(readings[0].State.LastRead, "01.01.2027 10:00");
  EXPECT_EQ(readings[1].State.Error, "Файл не найден или не открывается");
  EXPECT_EQ(readings[2].State.Error, "Это не календарь iCalendar");
  EXPECT_EQ(readings[3].State.Error, "Файл больше 16 МиБ");
  // A source that failed and has no earlier read shows no read time, not the time of the attempt.
  EXPECT_EQ(readings[1].State.LastRead, "");
  EXPECT_THAT(OffDays(choice, readings), ElementsAre(1, 2));
  // The fetcher was available, so this shows that paths never reach it.
  EXPECT_THAT(fetcher_.Requests, IsEmpty());
}

TEST_F(SourceReading, AGoodFetchIsKeptAndServesWhenTheNextFails) {
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}}};
  fetcher_.Answers = {Fetched(OneDay("20270305"), "\"v1\"", "Mon, 01 Mar 2027 10:00:00 GMT"),
                      Failed("Сервер не отвечает")};
  EXPECT_THAT(OffDays(choice, Read(choice)), ElementsAre(5));
  EXPECT_EQ(files_.Files[Kept()], OneDay("20270305"));

  const std::vector<TSourceReading> offline = Read(choice, true, "02.01.2027 10:00");
  EXPECT_EQ(offline[0].State.Error, "Сервер не отвечает");
  // The time stays that of the good fetch, not of the failed attempt a day later, so it tells how
  // old the served copy is.
  EXPECT_EQ(offline[0].State.LastRead, "01.01.2027 10:00");
  EXPECT_THAT(OffDays(choice, offline), ElementsAre(5));
  // The second request was conditional on the kept copy.
  ASSERT_EQ(fetcher_.Requests.size(), 2u);
  // Nothing was kept before the first request, so it has no validator to send.
  EXPECT_EQ(fetcher_.Requests[0].ETag, "");
  EXPECT_EQ(fetcher_.Requests[1].ETag, "\"v1\"");
  EXPECT_EQ(fetcher_.Requests[1].LastModified, "Mon, 01 Mar 2027 10:00:00 GMT");
}

TEST_F(SourceReading, NotModifiedServesTheKeptCopy) {
  files_.Files[Kept()] = OneDay("20270307");
  // Holds an ETag, no modification time and an old read time, to be told apart from the time of
  // this read.
  files_.Files[KeptValidators()] = WriteKeptValidators({"\"v7\"", "", "20.12.2026 08:00"});
  fetcher_.Answers = {NotModified()};
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}}};
  const std::vector<TSourceReading> readings = Read(choice);
  EXPECT_EQ(readings[0].State.Error, "");
  // An unchanged answer confirms the copy, so the read time moves from 20.12.2026 to now although
  // the text stays the same.
  EXPECT_EQ(readings[0].State.LastRead, "01.01.2027 10:00");
  EXPECT_THAT(OffDays(choice, readings), ElementsAre(7));
  EXPECT_EQ(fetcher_.Requests.at(0).ETag, "\"v7\"");
  EXPECT_EQ(files_.Files[Kept()], OneDay("20270307"));
}

// A new copy replaces the old one only when it is a calendar.
TEST_F(SourceReading, AFetchThatIsNoCalendarLeavesTheKeptCopy) {
  files_.Files[Kept()] = OneDay("20270307");
  fetcher_.Answers = {Fetched("<html>captive portal</html>")};
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}}};
  const std::vector<TSourceReading> readings = Read(choice);
  EXPECT_THAT(readings[0].State.Error, HasSubstr("Загружен не календарь"));
  // The 7th comes from the kept copy. Had the page been written over it, both the days and the
  // next offline read would be lost.
  EXPECT_THAT(OffDays(choice, readings), ElementsAre(7));
  EXPECT_EQ(files_.Files[Kept()], OneDay("20270307"));
}

TEST_F(SourceReading, WithoutAKeptCopyAFailedFetchGivesNothing) {
  // Answers go by position: the first source gets the failure, the second a NotModified that has
  // no kept copy to refer to and so becomes an error.
  fetcher_.Answers = {Failed("Нет соединения"), NotModified()};
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}, {TSourceRole::Off, "webcal://calendars.test/b"}}};
  const std::vector<TSourceReading> readings = Read(choice);
  EXPECT_EQ(readings[0].State.Error, "Нет соединения");
  EXPECT_FALSE(readings[0].Calendar);
  EXPECT_THAT(readings[1].State.Error, HasSubstr("сохранённой копии нет"));
  // The webcal address has already become https by the time the fetcher sees it.
  EXPECT_EQ(fetcher_.Requests.at(1).Url, "https://calendars.test/b");
}

// A preview reads the kept copies only: the network is never asked.
TEST_F(SourceReading, WithoutAFetcherOnlyKeptCopiesAreRead) {
  files_.Files[Kept()] = OneDay("20270309");
  files_.Files[KeptValidators()] = WriteKeptValidators({"", "", "20.12.2026 08:00"});
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}, {TSourceRole::Off, "https://calendars.test/new"}}};
  const std::vector<TSourceReading> readings = Read(choice, false);
  EXPECT_EQ(readings[0].State.Error, "");
  // Without a fetch the read time comes from the kept validators, not from now, so an old copy
  // does not look fresh.
  EXPECT_EQ(readings[0].State.LastRead, "20.12.2026 08:00");
  EXPECT_EQ(readings[1].State.Error, "Календарь ещё не загружен");
  EXPECT_THAT(OffDays(choice, readings), ElementsAre(9));
}

TEST_F(SourceReading, ACopyThatCannotBeKeptIsStillUsed) {
  files_.WritesFail = true;
  fetcher_.Answers = {Fetched(OneDay("20270311"))};
  const TCalendarChoice choice{false, {{TSourceRole::Off, kAddress}}};
  const std::vector<TSourceReading> readings = Read(choice);
  EXPECT_THAT(readings[0].State.Error, HasSubstr("Копия календаря не сохранилась"));
  // No file was seeded and the write failed, so the 11th can come only from the fetched text
  // itself. The error reports the failed write without discarding the calendar.
  EXPECT_THAT(OffDays(choice, readings), ElementsAre(11));
}

}  // namespace
}  // namespace zorvel
