/*
 * Takes each settings text down two paths and compares the styles they give: a form started on the
 * file, and a record parsed from the same text. The picture and desktop colour are copied into the
 * expected style first, because the model's path does not supply them.
 */
#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "settings/SettingsText.h"
#include "tests/FirstRunSettings.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

// The window draws what its controls show after a start; a refresh draws the style the
// settings model makes of the same file, with no window. The two must be one calendar.
TEST(Form1SettingsModel, TheWindowAndTheModelMakeTheSameStyleOfAFile) {
  const std::string base = SettingsFile("21.12.2007", "0 0");
  auto withFirstLine = [&base](const std::string& line) { return line + base.substr(base.find("\r\n")); };
  const std::pair<const char*, std::string> cases[] = {
      {"first run", base},
      {"every value its own", withFirstLine("0 3 5 1 7 -2 2 1 0 1 1 0 11 12 13 14")},
      {"values beyond the controls", withFirstLine("5 12 -3 9 99 -9 7 -4 9 3 2 2 -5 1001 2000 -1")},
      {"two weeks a line with week numbers", withFirstLine("1 6 0 1 1 1 0 0 2 0 1 1 10 10 20 10")},
      {"a picture", SettingsFile("21.12.2007", "1 0", "C:\\Мои рисунки\\лес.bmp")},
      {"fonts, frames and transparencies",
       [&base] {
         // Each searched text must occur in the base file; otherwise find returns npos and replace
         // throws.
         std::string file = base;
         file.replace(file.find("13 1 13 1 14 1"), 14, "9 2 72 7 0 3");
         file.replace(file.find("2 40 2 0 2 40"), 13, "7 150 -1 0 3 -4");
         file.replace(file.find("0 Times New Roman"), 17, "0  " + std::string(40, 'G'));
         return file;
       }()},
  };
  // Font sizes become pixel heights through the density, so agreement at 96 alone would not show
  // that both paths use it.
  for (int pixelsPerInch : {96, 144}) {
    for (const auto& [what, file] : cases) {
      TFormFixture fx;
      fx.Screen.Ppi = pixelsPerInch;
      fx.Files.Files[fx.SettingsPath] = file;
      auto form = fx.MakeForm();
      form->FormCreate();

      TSettingsRecord record;
      ReadSettingsText(file, record);
      TCalendarStyle expected = SettingsFromRecord(record, pixelsPerInch).Style;
      expected.Picture = form->Image1.Picture();
      expected.DesktopColor = fx.Desktop.Color;
      EXPECT_TRUE(form->ReadStyle() == expected) << what << " at " << pixelsPerInch;
    }
  }
}

}  // namespace
}  // namespace zorvel
