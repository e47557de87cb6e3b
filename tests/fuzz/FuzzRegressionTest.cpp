/*
 * Replays saved fuzz inputs as ordinary tests, one for pictures, one for settings and one for
 * calendars. Inputs lists the files of a target's folder, and each is run under a trace with its
 * path, so that a failure names its input. For pictures and calendars the file name carries the
 * expectation: the prefix "refused-" demands a refusal, while without it either outcome passes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestFolders.h"
#include "base/Error.h"
#include "tests/ScratchFolder.h"
#include "tests/desktop/PlatformPictureTypes.h"
#include "tests/fuzz/CalendarReading.h"
#include "tests/fuzz/SettingsRoundTrip.h"

namespace zorvel {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files come in no fixed order, and a target without a folder gives an empty list, not an
// error.
std::vector<fs::path> Inputs(const std::string& target) {
  std::vector<fs::path> inputs;
  // The cast to char8_t makes the path be read as UTF-8 whatever the system's narrow encoding.
  const fs::path folder = fs::path(reinterpret_cast<const char8_t*>(kFuzzRegressionFolder)) / target;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  return inputs;
}

// Each input is read under the extension of its target's kind, as a chosen picture is,
// and drawn when it loads. An input named "refused-..." must be refused with a TError.
TEST(FuzzRegressions, PicturesAreReadOrRefusedWithAClearError) {
  const TScratchFolder scratch("zorvel-fuzz-regressions");
  const fs::path& folder = scratch.Path();
  int replayed = 0;
  for (const auto& [target, extension] :
       {std::pair{"jpeg", "jpg"}, std::pair{"bmp", "bmp"}, std::pair{"ico", "ico"}, std::pair{"wmf", "wmf"},
        std::pair{"emf", "emf"}, std::pair{"png", "png"}, std::pair{"gif", "gif"}, std::pair{"webp", "webp"},
        std::pair{"tiff", "tif"}}) {
    for (const fs::path& input : Inputs(target)) {
      SCOPED_TRACE(input.string());
      // Saved inputs may have any name, so each is copied to one with the kind's extension: those
      // under "tiff" become "case.tif". The next input of that kind overwrites it.
      const fs::path copy = folder / (std::string("case.") + extension);
      fs::copy_file(input, copy, fs::copy_options::overwrite_existing);
      bool refused = false;
      try {
        auto picture = TLoader().LoadPicture(copy.string());
        TDevice canvas(61, 47);
        // The natural size, shifted so that the picture starts 3 pixels left of the canvas and 2
        // above it, which exercises clipping.
        picture->Draw(canvas, {-3, -2, picture->Width() - 3, picture->Height() - 2});
        picture->Draw(canvas, {0, 0, 61, 47});
      } catch (const TError&) {
        refused = true;
      }
      if (input.filename().string().rfind("refused-", 0) == 0) {
        EXPECT_TRUE(refused);
      }
      ++replayed;
    }
  }
  // Without this the test would pass with no inputs found.
  EXPECT_GT(replayed, 0);
}

TEST(FuzzRegressions, SettingsWrittenAtCloseReadBackUnchanged) {
  for (const fs::path& input : Inputs("settings")) {
    SCOPED_TRACE(input.string());
    const std::string first = StartAndClose(ReadBytes(input));
    // The comparison starts from the first written file, not the input, since the first close may
    // write a damaged or incomplete input differently.
    EXPECT_EQ(StartAndClose(first), first);
  }
}

// Each input is read and marked within its bounds, or refused with a TError; the calendar
// fixtures are read too.
TEST(FuzzRegressions, CalendarsAreReadOrRefusedWithAClearError) {
  std::vector<fs::path> inputs = Inputs("calendar");
  for (const auto& entry : fs::directory_iterator(fs::path(reinterpret_cast<const char8_t*>(kFuzzRegressionFolder)) /
                                                  ".." / ".." / "calendars" / "fixtures"))
    inputs.push_back(entry.path());
  EXPECT_GT(inputs.size(), 2u);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const bool read = ReadAndMarkCalendar(ReadBytes(input));
    if (input.filename().string().rfind("refused-", 0) == 0) {
      EXPECT_FALSE(read);
    }
  }
}

}  // namespace
}  // namespace zorvel
