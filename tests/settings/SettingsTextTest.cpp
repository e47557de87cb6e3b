/*
 * Checks the settings text from single tokens up to whole records, together with the error texts
 * and trimming helpers. TSettingsReader takes integers and line ends from a byte string, and
 * ReadSettingsText fills a TSettingsRecord from what WriteSettingsText produced. The format
 * depends on position, so a value that disturbed its line would shift what is read after it;
 * several tests therefore look at fields near the end of the record. Malformed numbers surface as
 * TIoError with code 106.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/Text.h"
#include "settings/IoError.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsText.h"
#include "settings/TextTrim.h"

namespace zorvel {
namespace {

// The length of values sets how many integers are read, so trailing zeros in a case test reads
// past the end of the data.
struct IntegerCase {
  std::string bytes;
  std::vector<int> values;
};

TEST(SettingsReader, IntegersSkipControlsAndReadZeroAtTheEnd) {
  const IntegerCase cases[] = {
      {"12 -3\r\n+7", {12, -3, 7, 0}},
      {"\t\x01 5\r\n\r\n", {5, 0}},
      {"", {0, 0}},
      {"4 \x1A 9", {4, 0, 0}},  // Ctrl-Z ends the file even with bytes behind it
      {"-2147483648 2147483647", {-2147483648, 2147483647}},
      // A run is cut after 32 characters; the rest is the next integer.
      {std::string(32, '0') + "15", {0, 15}},
  };
  for (const auto& c : cases) {
    TSettingsReader reader(c.bytes);
    std::vector<int> read;
    for (size_t i = 0; i < c.values.size(); ++i) read.push_back(reader.ReadInteger());
    EXPECT_EQ(read, c.values) << c.bytes;
  }
}

TEST(SettingsReader, ATokenThatIsNoIntegerFailsWithError106) {
  // The cases cover a trailing letter, a sign without digits, two signs, one more than the largest
  // int, a fraction and a prefixed number.
  for (const char* bytes : {"12a", "-", "+-3", "2147483648", "1.5", "$10"}) {
    TSettingsReader reader(bytes);
    try {
      reader.ReadInteger();
      // Reached only if ReadInteger returned a value instead of throwing.
      ADD_FAILURE() << bytes;
    } catch (const TIoError& error) {
      EXPECT_EQ(error.Code(), 106) << bytes;
      EXPECT_STREQ(error.what(), "Invalid numeric input");
    }
  }
}

TEST(SettingsReader, TextIsTheRestOfTheLineAndLeavesTheBreak) {
  // ReadText continues right behind the integer, so the two blanks after the 0 belong to the text.
  TSettingsReader reader("0  Arial \r\n7\n0 x");
  EXPECT_EQ(reader.ReadInteger(), 0);
  EXPECT_EQ(reader.ReadText(), "  Arial ");
  EXPECT_EQ(reader.ReadText(), "");  // still before the CR
  // ReadInteger skips the line break that ReadText left in place, which is how reading moves on to
  // the next line.
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadInteger(), 0);
  EXPECT_EQ(reader.ReadText(), " x");
  EXPECT_EQ(reader.ReadText(), "");
}

TEST(SettingsText, WrittenRecordReadsBackTheSame) {
  TSettingsRecord record;
  for (int i = 0; i < GeneralSettingCount; ++i) record.General[i] = i - 3;
  record.PictureFile = "C:\\Мои рисунки\\a.jpg";
  record.FaceNames = {"Arial", "", "Times New Roman"};
  record.FontSizes = {10, 0, -4};
  record.FontStyles = {3, 7, 0};
  // Odd entries are large negative numbers and even ones are not negative, for example -2147483642
  // at 1 and 131586 at 2, so both signs must survive the round trip.
  for (int i = 0; i < 18; ++i) record.Colors[i] = i % 2 ? -2147483643 + i : i * 65793;
  for (int i = 0; i < 12; ++i) record.FramesAndTransparencies[i] = i % 2 ? 100 : -1;
  record.LastInstallDate = "21.12.2007";
  record.AutoRun = {1, 2};

  std::string text = WriteSettingsText(record);
  TSettingsRecord read;
  ReadSettingsText(text, read);
  // Texts come back with the blank behind their placeholder; the date comes back trimmed.
  TSettingsRecord expected = record;
  // A text line is written as "0 " plus the text. ReadInteger consumes the 0 and ReadText returns
  // the rest, including the separating blank.
  expected.PictureFile = " " + record.PictureFile;
  for (std::string& face : expected.FaceNames) face = " " + face;
  EXPECT_EQ(read, expected);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 10);
  // An empty face name still takes up a line of its own; without it "Times New Roman" would be
  // read as the second face.
  EXPECT_NE(text.find("\r\n0 \r\n0 Times New Roman\r\n"), std::string::npos);
}

TEST(SettingsText, ATextThatWouldBreakItsLineIsWrittenEmpty) {
  // CR and LF would end the line early, and Ctrl-Z would end the whole text for the reader.
  for (const char* path : {"/tmp/a\nb.bmp", "/tmp/a\rb.bmp", "/tmp/a\x1A.bmp"}) {
    TSettingsRecord record;
    record.PictureFile = path;
    record.FaceNames = {"Arial", "Arial", "Arial"};
    record.AutoRun = {1, 1};
    TSettingsRecord read;
    ReadSettingsText(WriteSettingsText(record), read);
    EXPECT_EQ(read.PictureFile, " ");
    // The fields behind the path are still read from their own lines, so dropping the path has not
    // shifted them.
    EXPECT_EQ(read.FaceNames[2], " Arial");
    EXPECT_EQ(read.AutoRun, record.AutoRun);
  }
}

TEST(SettingsText, AFailedReadKeepsWhatCameBeforeIt) {
  TSettingsRecord written;
  written.LastInstallDate = " 01.02.2007 ";
  std::string lines = WriteSettingsText(written);
  // Overwrites the three characters before the final line break, so the first AutoRun number reads
  // as 1 and the second fails on "x".
  lines.replace(lines.size() - 5, 3, "1 x");
  TSettingsRecord record;
  EXPECT_THROW(ReadSettingsText(lines, record), TIoError);
  // The record is filled as reading proceeds and is not rolled back: the date, already trimmed,
  // and the first AutoRun number stay after the exception.
  EXPECT_EQ(record.LastInstallDate, "01.02.2007");
  EXPECT_EQ(record.AutoRun[0], 1);
}

TEST(IoError, TextsByNumber) {
  // Numbers without a text of their own, here 32 and -1, fall back to "I/O error" and the number.
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {32, "I/O error 32"},
      {-1, "I/O error -1"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(IoErrorText(code), text);
}

TEST(TextTrim, BlanksAndControlsGoFromBothEnds) {
  EXPECT_EQ(TrimControls("\t  Times New Roman \x01\r"), "Times New Roman");
  EXPECT_EQ(TrimControls(" \x1F "), "");
  EXPECT_EQ(TrimControls("a b"), "a b");
}

TEST(TextTrim, LeadingCharactersNeverSplitASequence) {
  // Both builds: ASCII is cut by characters, and UTF-8 only at a character boundary.
  EXPECT_EQ(LeadingCharacters(std::string(40, 'x'), 31), std::string(31, 'x'));
  EXPECT_EQ(LeadingCharacters("abc", 31), "abc");
  // Each of these letters takes two bytes in UTF-8, so three characters are six bytes there;
  // otherwise the limit counts single bytes.
  const std::string face = "Шрифт";
  EXPECT_EQ(LeadingCharacters(face, 3), SystemTextIsUtf8() ? "Шри" : face.substr(0, 3));
}

}  // namespace
}  // namespace zorvel
