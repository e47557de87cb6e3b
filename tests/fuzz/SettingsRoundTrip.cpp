/*
 * Starts the form on a settings text held in fake files, closes it and takes the text then stored.
 * Each start has its own fixture, so only that text passes from one to the next.
 */
#include "tests/fuzz/SettingsRoundTrip.h"

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FakeInstall.h"
#include "tests/ui/FakeFormServices.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

std::string StartAndClose(const std::string& settingsFile) {
  TFormFixture fx;
  fx.Files.Files[fx.SettingsPath] = settingsFile;
  TForm1 form(TForm1Services{fx.ColorDialog, fx.FontDialog, fx.PictureDialog, fx.Pictures, fx.Screen, fx.Desktop,
                             fx.Files, fx.Dates, fx.Clock, fx.Errors, fx.Host, fx.About, fx.Calendars, fx.Schedule,
                             FakeInstallRunner()});
  try {
    form.FormCreate();
  } catch (const std::exception& error) {
    // An error at start does not end the run: the form is still closed, and the result is read
    // after that.
    ShowErrorBox(fx.Errors, error);
  }
  form.Close();
  return fx.Files.Files[fx.SettingsPath];
}

void CheckSettingsRoundTrip(const std::string& settingsFile) {
  const std::string first = StartAndClose(settingsFile);
  const std::string second = StartAndClose(first);
  if (first == second) return;
  std::fprintf(stderr, "The second start wrote other settings.\nFirst:\n%s\nSecond:\n%s\n", first.c_str(),
               second.c_str());
  std::abort();
}

}  // namespace zorvel
