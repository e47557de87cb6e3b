#include "app/RefreshCommand.h"

#include <exception>
#include <memory>

#include "app/CommandLine.h"
#include "base/Error.h"
#include "settings/AutoRun.h"
#include "settings/SettingsFile.h"

namespace zorvel {
namespace {

// The report is one line, whatever the message holds.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// The settings file of the current directory, read as a start reads it; an install when
// it is due, after which the file is written as a close after an install writes it.
bool RefreshIfDue(const TRefreshServices& services, std::vector<TSourceFailure>& failures) {
  const std::string path = SettingsFilePath(services.Files, services.Files.CurrentDirectory());
  const TColor desktopColor = services.Desktop.GetDesktopColor();
  TSettingsRecord record;
  if (!ReadSettingsFile(services.Files, path, record)) {
    throw TError("Cannot open file \"" + path + "\". The settings file is missing");
  }
  const int pixelsPerInch = services.Screen.PixelsPerInch();
  TSettings settings = SettingsFromRecord(record, pixelsPerInch);
  // At a start a saved picture that cannot be read is forgotten without a word; here
  // nobody would see the calendar drawn without it, so its own error is the answer.
  std::unique_ptr<IPicture> picture;
  if (!settings.PictureFile.empty()) picture = services.Pictures.LoadPictureUnchecked(settings.PictureFile);

  const TDate today = services.Clock.Today();
  if (!IsRefreshDue(services.Dates, settings.LastInstallDate, today)) return false;
  TCalendarStyle style = settings.Style;
  style.Picture = picture.get();
  style.DesktopColor = desktopColor;
  const TSourceStates states = services.Install(style, WeekStartCode(style.WeekStart), today, settings.Calendars);
  for (size_t i = 0; i < states.size() && i < settings.Calendars.Sources.size(); ++i) {
    if (!states[i].Error.empty())
      failures.push_back({OneLine(settings.Calendars.Sources[i].Location), OneLine(states[i].Error)});
  }
  settings.LastInstallDate = services.Dates.DateToText(services.Clock.Today());
  WriteSettingsFile(services.Files, path, settings, pixelsPerInch);
  return true;
}

}  // namespace

TRefreshResult RunRefreshCommand(const TRefreshServices& services) {
  try {
    std::vector<TSourceFailure> failures;
    const bool installed = RefreshIfDue(services, failures);
    return {kExitOk, installed, "", failures};
  } catch (const std::exception& error) {
    return {kExitFailure, false, OneLine(error.what()), {}};
  }
}

}  // namespace zorvel
