#include <exception>

#include "base/Error.h"
#include "settings/AutoRun.h"
#include "settings/SettingsText.h"
#include "settings/TextTrim.h"
#include "ui/Form1.h"
#include "ui/Form1Settings.h"

namespace zorvel {

void TForm1::ReadDailyRefreshState() {
  IDailySchedule& schedule = services_.Schedule;
  const std::string unavailable = schedule.Unavailable();
  N2.SetHint(unavailable);
  N2.SetEnabled(unavailable.empty());
  if (!unavailable.empty()) return;
  // A scheduler that cannot be asked leaves the item unticked; choosing it then says why.
  try {
    N2.SetChecked(schedule.IsRegistered(StartDirectory));
  } catch (const std::exception&) {
    N2.SetChecked(false);
  }
}

void TForm1::N2Click() {
  if (!N2.Enabled()) return;
  IDailySchedule& schedule = services_.Schedule;
  if (N2.Checked()) {
    schedule.Unregister(StartDirectory);
    N2.SetChecked(false);
    return;
  }
  const std::string note = schedule.Register(StartDirectory);
  N2.SetChecked(true);
  if (!note.empty()) ShowErrorBox(services_.Errors, note);
}

bool TForm1::RefreshIfDue() {
  StartDirectory = services_.Files.CurrentDirectory();
  ShapeFondImage.SetBrushColor(services_.Desktop.GetDesktopColor());
  std::optional<std::string> bytes = services_.Files.ReadWholeFile(SettingsPath());
  if (!bytes) throw TError("Cannot open file \"" + SettingsPath() + "\". The settings file is missing");
  TSettingsRecord record;
  ReadSettingsText(*bytes, record);
  LastInstallDate = record.LastInstallDate;
  ApplySettings(*this, record);
  // At a start a saved picture that cannot be read is forgotten without a word; here
  // nobody would see the calendar drawn without it, so its own error is the answer.
  const std::string picture = TrimControls(record.PictureFile);
  if (!picture.empty() && OpenPictureDialog1.FileName().empty()) services_.Pictures.LoadPictureUnchecked(picture);
  WeekStartCode = zorvel::WeekStartCode(Debutsemaine.ItemIndex());

  const TDate today = services_.Clock.Today();
  if (!IsRefreshDue(services_.Dates, LastInstallDate, today)) return false;
  services_.Install(ReadStyle(), WeekStartCode, today);
  InstallDone = true;
  FormClose();
  return true;
}

}  // namespace zorvel
