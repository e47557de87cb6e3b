#include <exception>

#include "ui/Form1.h"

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

}  // namespace zorvel
