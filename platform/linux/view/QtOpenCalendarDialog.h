#pragma once
#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The system's open-file dialog with the calendars dialog's filter (iCalendar files).
class QtOpenCalendarDialog : public IOpenCalendarDialog {
 public:
  bool Execute(std::string& fileName) override;
};

}  // namespace zorvel
